#pragma once

#include "platform/controls/TFont.h"
#include "platform/core/TColor.h"
#include "platform/core/TComponent.h"

#include <QPointer>
#include <QWidget>

class QEvent;
class TWinControl;
class ControlLink;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

// A visual component. It owns the Qt widget that shows it and pushes its properties to it: the
// bounds, Caption, Color, Font, Hint and ShowHint, Visible and Enabled. The Qt object name is the
// component's name, so that tests find widgets by name.
//
// Font, Color and ShowHint follow the parent's while ParentFont, ParentColor and ParentShowHint
// are true; setting the control's own value clears the flag.
class TControl : public TComponent {
public:
    ~TControl() override;

    void setName(const ShortString& name) override;

    TWinControl* Parent() const { return m_parent; }
    // Places the control on `parent` (nullptr takes it off); it then shows inside the parent's
    // client area at its bounds.
    virtual void setParent(TWinControl* parent);

    int Left() const { return m_left; }
    int Top() const { return m_top; }
    virtual int Width() const { return m_width; }
    virtual int Height() const { return m_height; }
    void setLeft(int left);
    void setTop(int top);
    void setWidth(int width);
    void setHeight(int height);
    // Position within the parent's client area and size, in pixels.
    virtual void setBounds(int left, int top, int width, int height);
    TAlign Align() const { return m_align; }
    // An aligned control keeps to the parent's edge (or fills it) as the parent is laid out.
    void setAlign(TAlign align);

    const ShortString& Caption() const { return m_caption; }
    void setCaption(const ShortString& caption);
    TColor Color() const { return m_color; }
    void setColor(TColor color);
    bool ParentColor() const { return m_parentColor; }
    void setParentColor(bool parentColor);
    TFont& Font() { return m_font; }
    const TFont& Font() const { return m_font; }
    bool ParentFont() const { return m_parentFont; }
    void setParentFont(bool parentFont);

    const ShortString& Hint() const { return m_hint; }
    void setHint(const ShortString& hint);
    bool ShowHint() const;
    void setShowHint(bool showHint);
    bool ParentShowHint() const { return m_parentShowHint; }
    void setParentShowHint(bool parentShowHint);

    bool Visible() const { return m_visible; }
    virtual void setVisible(bool visible);
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    // Raised by a click of the left mouse button on the control (and by the controls that are
    // pressed from the keyboard); runs inside the application's guard.
    TNotifyEvent OnClick;
    // Raises OnClick, guarded.
    virtual void Click();

    // Repaints the control.
    void Invalidate();

    // Whether the form the control is on is still being built from its description: settings
    // then take effect as a whole once it is built (an auto-sized label keeps its bounds until
    // then, whatever order its caption, font and AutoSize were set in).
    bool Loading() const;
    // The form is built: the control brings its settings into effect.
    virtual void Loaded();

    // The widget that shows the control.
    QWidget* widget() const { return m_widget; }
    // The control that a widget, or the nearest of its parents, shows; nullptr when none.
    static TControl* fromWidget(const QWidget* widget);

protected:
    // `widget` shows the control from now on; the control deletes it.
    TControl(TComponent* owner, ControlLink* widget);

    // An event of the widget; true when handled here (the widget's own handling is then skipped).
    // The default turns a left click (press and release over the control) into Click when
    // clicksOnRelease() is set.
    virtual bool widgetEvent(QEvent& event);
    void setClicksOnRelease(bool clicks) { m_clicksOnRelease = clicks; }

    // After the property changed (the new value is already stored).
    virtual void captionChanged();
    virtual void colorChanged();
    virtual void fontChanged();
    virtual void boundsChanged();
    // The hint text the widget should show now (empty for none).
    void updateToolTip();
    // What the control shows changed (its text, its rows), unlike a mere repaint: a balloon hint
    // over it that hides on paint goes.
    void contentChanged();
    // The colour a caption is drawn in: the font's, grey while the control is disabled.
    TColor captionColor() const;

    // The parent's value was taken (ParentFont, ParentColor, ParentShowHint).
    void takeParentFont();
    void takeParentColor();

private:
    friend class TWinControl;
    friend class ControlLink;

    void applyBounds();

    ControlLink* m_link;
    QPointer<QWidget> m_widget;
    TWinControl* m_parent = nullptr;
    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
    TAlign m_align = alNone;
    ShortString m_caption;
    TColor m_color = clBtnFace;
    bool m_parentColor = false;
    TFont m_font;
    bool m_parentFont = true;
    bool m_takingParentFont = false;
    ShortString m_hint;
    bool m_showHint = false;
    bool m_parentShowHint = true;
    bool m_visible = true;
    bool m_enabled = true;
    bool m_clicksOnRelease = false;
    bool m_pressed = false;
};
