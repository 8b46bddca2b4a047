#pragma once

#include "platform/controls/TCanvas.h"
#include "platform/controls/TScrollingWinControl.h"
#include "platform/controls/TSet.h"

class TBitmap;

enum TPosition { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter };
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog };
enum TBorderIcon { biSystemMenu, biMinimize, biMaximize };
using TBorderIcons = TSet<TBorderIcon>;

// A top-level window. Its controls lie in its client area, ClientWidth x ClientHeight; Width and
// Height are the whole window's outer size, frame and caption bar included.
//
// Painting fills the client area with Color, then runs OnPaint with Canvas over the client
// area, then the controls paint themselves over it. OnActivate comes when the form becomes the
// program's active form: the first time it takes the focus after it is shown, and again only
// when the focus comes back from another of the program's forms (not after a message box or
// dialog closes, nor when the user comes back from another program). At the first activation the
// focus goes to ActiveControl, or else to the first control in Tab order that can take it.
//
// F1 with no Shift, Ctrl or Alt shows the help topic of the focused control, or of the nearest of
// its parents that has one, the form's HelpContext last.
//
// Closing: Close() and every close request from the window system (its close button or command,
// Alt+F4, the taskbar, the end of the session) close the form, whatever its BorderIcons. Closing
// the main form ends Application->Run().
class TForm : public TScrollingWinControl {
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;

    int ClientWidth() const override;
    int ClientHeight() const override;
    void setClientWidth(int width);
    void setClientHeight(int height);
    // The outer size. While the window is shown it is the real frame's geometry as the window
    // system reports it; before, the client size plus the frame that the window system reports
    // for an already shown window of the program, or else a single frame of 3 pixels and a caption
    // bar of 20 (as the forms were designed).
    int Width() const override;
    int Height() const override;
    // For a form: the window's position and outer size (the client area is that less the frame).
    void setBounds(int left, int top, int width, int height) override;

    TPosition Position() const { return m_position; }
    void setPosition(TPosition position);
    TFormBorderStyle BorderStyle() const { return m_borderStyle; }
    // bsSingle and bsDialog: the user cannot resize the window.
    void setBorderStyle(TFormBorderStyle borderStyle);
    TBorderIcons BorderIcons() const { return m_borderIcons; }
    void setBorderIcons(TBorderIcons borderIcons);
    TWinControl* ActiveControl() const { return m_activeControl; }
    // The control to focus at the first activation; later, focuses it at once.
    void setActiveControl(TWinControl* control);
    void setIcon(const TBitmap& icon);

    // Valid inside OnPaint.
    TCanvas& Canvas() { return m_canvas; }

    void Show();
    void Hide();
    void setVisible(bool visible) override;
    void Close();

    // Ends the building of the form (every control's Loaded), then runs OnCreate in the
    // application's guard: an error that escapes it is shown in the error box and the rest of the
    // handler is skipped. Application->CreateForm calls it once the form is built; a form that
    // is shown without it ends its building then, without OnCreate.
    void AfterConstruction();

    TNotifyEvent OnCreate;
    TNotifyEvent OnActivate;
    TNotifyEvent OnPaint;

protected:
    bool widgetEvent(QEvent& event) override;
    void captionChanged() override;
    void rebuildTabChain() override;
    bool formLoading() const override { return m_loading; }

private:
    friend class TApplication;

    // Every control of the form takes its settings into effect.
    void finishLoading();
    void applyWindowFlags();
    void applySize();
    void placeOnScreen();
    void activated();
    void showHelp();
    // The frame round the client area: left, top, right, bottom.
    QMargins frameMargins() const;

    TPosition m_position = poDesigned;
    TFormBorderStyle m_borderStyle = bsSizeable;
    TBorderIcons m_borderIcons{biSystemMenu, biMinimize, biMaximize};
    TWinControl* m_activeControl = nullptr;
    TCanvas m_canvas;
    int m_clientWidth = 0;
    int m_clientHeight = 0;
    bool m_loading = true;        // the form is being built from its description
    bool m_everActivated = false; // the first activation's focus is given
    bool m_placed = false;        // Position applied at the first show
    bool m_tabChainDirty = true;
};
