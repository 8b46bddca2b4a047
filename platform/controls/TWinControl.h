#pragma once

#include "platform/controls/TControl.h"

#include <vector>

// A control that can hold other controls and take the keyboard focus.
//
// TabOrder is the control's place among the windowed controls of its parent: setting it moves
// the control to that place and renumbers the others, so the values stay 0, 1, 2... The Tab key
// goes through the form in that order, a parent's controls right after the parent; controls whose
// TabStop is false are passed over (they still take the focus when clicked).
class TWinControl : public TControl {
public:
    // Destroys the controls placed on it.
    ~TWinControl() override;

    int ControlCount() const { return static_cast<int>(m_controls.size()); }
    // The controls placed on it, in the order they were placed; nullptr outside.
    TControl* Controls(int index) const;

    int TabOrder() const;
    void setTabOrder(int tabOrder);
    bool TabStop() const { return m_tabStop; }
    virtual void setTabStop(bool tabStop);
    bool Ctl3D() const { return m_ctl3D; }
    void setCtl3D(bool ctl3D);
    // The help topic of F1 while the control has the focus; 0 takes the parent's.
    int HelpContext() const { return m_helpContext; }
    void setHelpContext(int helpContext);

    // Whether it can take the focus now: focusable, visible and enabled, as are its parents.
    bool CanFocus() const;
    bool Focused() const;
    void SetFocus();

    virtual int ClientWidth() const;
    virtual int ClientHeight() const;

    // The windowed controls in Tab order, this one's descendants only (for the form's chain).
    void collectTabOrder(std::vector<TWinControl*>& chain) const;

protected:
    TWinControl(TComponent* owner, ControlLink* widget);

    bool widgetEvent(QEvent& event) override;
    void fontChanged() override;
    void colorChanged() override;
    // Whether the control takes the focus at all (panels, frames and the clock do not).
    void setFocusable(bool focusable);
    // Places the aligned controls along the client area's edges, in the order they were placed.
    void alignControls();
    // The tab order changed somewhere in the form: the Tab chain must be built again.
    void tabOrderChanged();
    // Called on the form; the Tab chain is rebuilt from the tab orders.
    virtual void rebuildTabChain() {}
    // Whether this control is the form and is being built (see TControl::Loading).
    virtual bool formLoading() const { return false; }

private:
    friend class TControl;

    void insertControl(TControl* control);
    void removeControl(TControl* control);
    void updateFocusPolicy();

    std::vector<TControl*> m_controls;
    std::vector<TWinControl*> m_tabList;
    bool m_tabStop = false;
    bool m_focusable = true;
    bool m_ctl3D = true;
    int m_helpContext = 0;
};
