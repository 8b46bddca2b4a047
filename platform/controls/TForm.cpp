/*
 * Runs a top-level window: the client size is what it stores, and the outer size is worked out
 * from the frame margins. A form starts hidden and loading; AfterConstruction() or the first
 * Show() ends the loading, after which the tab chain can be built and the window placed and shown.
 * Window events arrive in widgetEvent(): activation sets the first focus and raises OnActivate,
 * closing the main form ends the application, and a resize updates the stored client size. The
 * active form's widget and the last reported frame are shared by all forms.
 */
#include "TForm.h"

#include "platform/controls/ControlWidget.h"
#include "platform/controls/TApplication.h"
#include "platform/controls/TBitmap.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWindow>
#include <optional>

namespace {

// The program's active form, as its widget: it goes to null by itself when the form goes.
QPointer<QWidget> activeFormWidget;
// The frame the window system put round a shown form, for the forms not shown yet.
std::optional<QMargins> reportedFrame;

// The frame of a window that has a caption bar, before the window system reports one: a single
// border of 3 pixels and a caption bar of 20 pixels.
constexpr QMargins DesignFrame(3, 23, 3, 3);

} // namespace

TForm::TForm(TComponent* owner) : TScrollingWinControl(owner, new ControlWidget<QWidget>()) {
    setFocusable(false);
    TControl::setVisible(false);
    // Closing only hides the window, so the form can be shown again.
    widget()->setAttribute(Qt::WA_DeleteOnClose, false);
    m_clientWidth = 320;
    m_clientHeight = 240;
    applyWindowFlags();
    applySize();

    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), widget());
    help->setContext(Qt::WindowShortcut);
    QObject::connect(help, &QShortcut::activated, widget(), [this] { showHelp(); });
}

TForm::~TForm() {
    if (Application)
        Application->formDestroyed(this);
}

int TForm::ClientWidth() const {
    return m_clientWidth;
}

int TForm::ClientHeight() const {
    return m_clientHeight;
}

void TForm::setClientWidth(int width) {
    m_clientWidth = std::max(0, width);
    applySize();
}

void TForm::setClientHeight(int height) {
    m_clientHeight = std::max(0, height);
    applySize();
}

// A visible form measures its frame: a client area at (103, 123) in a frame at (100, 100) gives a
// left margin of 3 and a top margin of 23. A hidden one uses the last frame reported for any form,
// or DesignFrame before there is one. Null margins are returned but not remembered, so a frameless
// window does not spoil the estimate for the others.
QMargins TForm::frameMargins() const {
    if (widget()->isVisible()) {
        const QRect frame = widget()->frameGeometry();
        const QRect client = widget()->geometry();
        const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                               frame.right() - client.right(), frame.bottom() - client.bottom());
        if (!margins.isNull())
            reportedFrame = margins;
        return margins;
    }
    if (m_borderStyle == bsNone)
        return {};
    return reportedFrame.value_or(DesignFrame);
}

// With DesignFrame, a client area of 320 by 240 gives a Width() of 326 and a Height() of 266.
int TForm::Width() const {
    const QMargins frame = frameMargins();
    return m_clientWidth + frame.left() + frame.right();
}

int TForm::Height() const {
    const QMargins frame = frameMargins();
    return m_clientHeight + frame.top() + frame.bottom();
}

// Takes the outer size, frame included, and stores what is left for the client area, never less
// than 0. The window itself moves only under poDesigned; otherwise Left and Top are just recorded.
void TForm::setBounds(int left, int top, int width, int height) {
    const QMargins frame = frameMargins();
    TControl::setBounds(left, top, width, height);
    m_clientWidth = std::max(0, width - frame.left() - frame.right());
    m_clientHeight = std::max(0, height - frame.top() - frame.bottom());
    applySize();
    if (m_position == poDesigned)
        widget()->move(left, top);
}

void TForm::setPosition(TPosition position) {
    m_position = position;
}

void TForm::setBorderStyle(TFormBorderStyle borderStyle) {
    m_borderStyle = borderStyle;
    applyWindowFlags();
    applySize();
}

void TForm::setBorderIcons(TBorderIcons borderIcons) {
    m_borderIcons = borderIcons;
    applyWindowFlags();
}

void TForm::applyWindowFlags() {
    // CustomizeWindowHint turns off Qt's default title bar hints, so the window asks only for what
    // is added below. With all three icons set, bsSizeable gets close, minimise and maximise,
    // while bsDialog gets close alone.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    if (m_borderStyle == bsNone) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::WindowTitleHint;
        // The window system offers minimise and maximise only beside the system menu.
        if (m_borderIcons.contains(biSystemMenu)) {
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            if (m_borderIcons.contains(biMinimize) && m_borderStyle != bsDialog)
                flags |= Qt::WindowMinimizeButtonHint;
            if (m_borderIcons.contains(biMaximize) && m_borderStyle == bsSizeable)
                flags |= Qt::WindowMaximizeButtonHint;
        }
    }
    const bool shown = widget()->isVisible();
    widget()->setWindowFlags(flags);
    if (shown)
        widget()->show(); // changing the flags hides a window
}

void TForm::applySize() {
    QWidget* window = widget();
    if (m_borderStyle == bsSizeable) {
        // setFixedSize() in the other branch pins both limits, so they are opened again before
        // resize(), or a form that turns sizeable would keep its old size.
        window->setMinimumSize(0, 0);
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        window->resize(m_clientWidth, m_clientHeight);
    } else {
        window->setFixedSize(m_clientWidth, m_clientHeight);
    }
    alignControls();
}

void TForm::setActiveControl(TWinControl* control) {
    // Remembered even when the focus cannot be set now: activated() uses it at the first
    // activation.
    m_activeControl = control;
    if (control && widget()->isActiveWindow() && control->CanFocus())
        control->SetFocus();
}

void TForm::setIcon(const TBitmap& icon) {
    widget()->setWindowIcon(icon.Empty() ? QIcon() : QIcon(QPixmap::fromImage(icon.image())));
}

void TForm::Show() {
    finishLoading();
    // A later Show() leaves the window where the user moved it, except under poScreenCenter, which
    // centres it each time.
    if (!m_placed) {
        m_placed = true;
        placeOnScreen();
    }
    rebuildTabChain();
    // The base is named on purpose: the form's own setVisible() calls Show() and would recurse
    // without end.
    TControl::setVisible(true);
    widget()->show();
    // The frame is known now: the window is centred on its real size.
    if (m_position == poScreenCenter)
        placeOnScreen();
    widget()->raise();
    widget()->activateWindow();
}

void TForm::Hide() {
    TControl::setVisible(false);
    widget()->hide();
}

void TForm::setVisible(bool visible) {
    if (visible)
        Show();
    else
        Hide();
}

void TForm::Close() {
    widget()->close();
}

void TForm::finishLoading() {
    if (!m_loading)
        return;
    // Cleared first: rebuildTabChain() does nothing while loading, and a second call must not run
    // Loaded() again.
    m_loading = false;
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* control = dynamic_cast<TControl*>(Components(i)))
            control->Loaded();
    rebuildTabChain();
}

void TForm::AfterConstruction() {
    // Comes before OnCreate, so the handler finds the components loaded.
    finishLoading();
    if (OnCreate)
        TApplication::Guard([this] { OnCreate(this); });
}

// QWidget::move() places the frame's corner, so the outer size is centred: 326 by 266 in an area
// of 1920 by 1040 at (0, 0) goes to (797, 387). Positions other than these two are left to the
// window system.
void TForm::placeOnScreen() {
    if (m_position == poScreenCenter) {
        QScreen* screen =
            widget()->screen() ? widget()->screen() : QGuiApplication::primaryScreen();
        if (!screen)
            return;
        const QRect area = screen->availableGeometry();
        widget()->move(area.left() + (area.width() - Width()) / 2,
                       area.top() + (area.height() - Height()) / 2);
    } else if (m_position == poDesigned) {
        widget()->move(Left(), Top());
    }
}

void TForm::rebuildTabChain() {
    if (m_loading)
        return; // once, when the form is built
    std::vector<TWinControl*> chain;
    collectTabOrder(chain);
    // Links neighbours from the front: a chain of a, b, c gives (a, b) and then (b, c), the order
    // that setTabOrder() needs.
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1]->widget(), chain[i]->widget());
}

void TForm::activated() {
    // Only the first activation chooses a focus: the active control if it can take it, otherwise
    // the first tab stop in tab order that can.
    if (!m_everActivated) {
        m_everActivated = true;
        TWinControl* first =
            m_activeControl && m_activeControl->CanFocus() ? m_activeControl : nullptr;
        if (!first) {
            std::vector<TWinControl*> chain;
            collectTabOrder(chain);
            for (TWinControl* control : chain)
                if (control->TabStop() && control->CanFocus()) {
                    first = control;
                    break;
                }
        }
        if (first)
            first->SetFocus();
    }
    // Message boxes and dialogs are not forms: the focus coming back from one of them (or from
    // another program) does not make the form active again.
    if (activeFormWidget == widget())
        return;
    activeFormWidget = widget();
    // Raised once the activation is over, so that a modal window it opens starts cleanly.
    QTimer::singleShot(0, widget(), [this] {
        // The timer is bound to the widget, so this call is dropped if the widget is destroyed
        // first.
        if (OnActivate)
            TApplication::Guard([this] { OnActivate(this); });
    });
}

// Walks from the focused control up through its parents until one has a help context other than 0,
// then falls back on the form's own. An edit with 0 inside a panel with 12 asks for 12; if all are
// 0, nothing happens.
void TForm::showHelp() {
    int context = 0;
    for (TControl* control = TControl::fromWidget(QApplication::focusWidget());
         control && context == 0; control = control->Parent())
        if (auto* windowed = dynamic_cast<TWinControl*>(control))
            context = windowed->HelpContext();
    if (context == 0)
        context = HelpContext();
    if (context != 0 && Application)
        TApplication::Guard([context] { Application->HelpContext(context); });
}

bool TForm::widgetEvent(QEvent& event) {
    switch (event.type()) {
    case QEvent::Paint: {
        QPainter painter(widget());
        painter.fillRect(widget()->rect(), toQColor(Color()));
        m_canvas.setPainter(&painter);
        if (OnPaint)
            TApplication::Guard([this] { OnPaint(this); }, TApplication::AfterPainting);
        // The painter ends with this block, so the canvas must let go of it before then.
        m_canvas.setPainter(nullptr);
        return true;
    }
    case QEvent::Close: {
        // No form refuses its closing: Alt+F4, the taskbar or a logout close it as Close() does.
        static_cast<QCloseEvent&>(event).accept();
        // Only the flag needs clearing, since Qt hides the window itself once the close is
        // accepted.
        TControl::setVisible(false);
        if (Application && Application->MainForm() == this)
            Application->Terminate();
        return false;
    }
    case QEvent::WindowActivate:
        activated();
        break;
    case QEvent::Resize:
        // Takes over a size dragged by the user; a widget's width() and height() leave the frame
        // out, as the stored size does.
        m_clientWidth = widget()->width();
        m_clientHeight = widget()->height();
        break;
    default:
        break;
    }
    return TScrollingWinControl::widgetEvent(event);
}

void TForm::captionChanged() {
    widget()->setWindowTitle(Caption().toQString());
}
