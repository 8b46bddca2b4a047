#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class BalloonWindow;

// Watches the whole program's events while a balloon hint is active: it shows the hints of the
// widgets in the balloon window instead of Qt's plain one, and takes the balloon away when the
// user presses a key or a button, turns the wheel, leaves the widget, when what the widget shows
// changes, or after a while.
class HintFilter : public QObject {
public:
    // The program's filter, installed at first use.
    static HintFilter& instance();
    // Takes down the balloon shown, if any.
    static void hideAny();
    // What `widget` shows changed (its text, its rows; not a mere repaint): its balloon goes if
    // the balloon hides on paint.
    static void contentChanged(const QWidget* widget);
    // Removes the filter (before the QApplication goes).
    static void release();
    ~HintFilter() override;

    void hideBalloon();
    // The window now showing a balloon, or nullptr.
    BalloonWindow* shownBalloon() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HintFilter();

    QPointer<BalloonWindow> m_window; // only while a balloon shows
    QPointer<QWidget> m_hinted;       // the widget whose hint shows
    QTimer m_hideTimer;
};
