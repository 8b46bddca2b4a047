/*
 * Turns Qt's tooltip events into balloons while TBalloonHint::current() gives one. A single filter
 * on the application owns at most one balloon window: a ToolTip event fills it and starts the
 * timer, and input, leaving, a content change or the timeout ends it through hideBalloon(). Of the
 * events it handles, only ToolTip is ever consumed.
 */
#include "HintFilter.h"

#include "platform/controls/BalloonWindow.h"
#include "platform/controls/TBalloonHint.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

namespace {

// A QPointer, so it reads null once the application has deleted the filter as its child, and the
// static calls then do nothing.
QPointer<HintFilter> programFilter;

// How long a balloon stays: the window system's hint pause, longer for long texts.
int showingTime(const QString& text) {
    // In milliseconds: a text of 20 characters stays 2500 + 800 = 3300.
    return 2500 + 40 * static_cast<int>(text.size());
}

} // namespace

HintFilter& HintFilter::instance() {
    if (!programFilter) {
        programFilter = new HintFilter();
        qApp->installEventFilter(programFilter);
    }
    return *programFilter;
}

void HintFilter::hideAny() {
    if (programFilter)
        programFilter->hideBalloon();
}

void HintFilter::contentChanged(const QWidget* widget) {
    const TBalloonHint* balloon = TBalloonHint::current();
    if (programFilter && programFilter->m_window && programFilter->m_hinted == widget && balloon &&
        balloon->Behavior().contains(bbHideOnPaint))
        programFilter->hideBalloon();
}

void HintFilter::release() {
    delete programFilter.data();
}

HintFilter::HintFilter() : QObject(qApp) {
    m_hideTimer.setSingleShot(true);
    connect(&m_hideTimer, &QTimer::timeout, this, &HintFilter::hideBalloon);
}

HintFilter::~HintFilter() {
    // The window has no parent, so nothing else would delete it here.
    delete m_window.data();
}

void HintFilter::hideBalloon() {
    m_hideTimer.stop();
    m_hinted = nullptr;
    if (m_window) {
        m_window->hide();
        // Deletion waits for the event loop, but the pointer is cleared now, so the next hint
        // makes a new window.
        m_window->deleteLater();
        m_window = nullptr;
    }
}

BalloonWindow* HintFilter::shownBalloon() const {
    return m_window;
}

bool HintFilter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ToolTip: {
        const TBalloonHint* balloon = TBalloonHint::current();
        auto* widget = qobject_cast<QWidget*>(watched);
        // Returning false leaves the event to Qt's own handling.
        if (!balloon || !widget || widget->toolTip().isEmpty())
            return false; // a plain hint, or the parent's
        // Returning true without a balloon swallows the event, so no plain hint appears either
        // while a button is down.
        if (balloon->Behavior().contains(bbNoShowMouseDown) &&
            QApplication::mouseButtons() != Qt::NoButton)
            return true;
        QToolTip::hideText();
        if (!m_window)
            m_window = new BalloonWindow();
        m_hinted = widget;
        m_window->showHint(*balloon, widget->toolTip(),
                           static_cast<QHelpEvent*>(event)->globalPos());
        // Restarting the running timer gives a new hint its full time.
        m_hideTimer.start(showingTime(widget->toolTip()));
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel:
    case QEvent::WindowDeactivate:
        if (m_window)
            hideBalloon();
        return false;
    case QEvent::Leave:
    case QEvent::Hide:
        // Other widgets' Leave and Hide events pass through here too; only the hinted one's may
        // end the balloon.
        if (m_window && watched == m_hinted)
            hideBalloon();
        return false;
    default:
        return false;
    }
}
