/*
 * Polls from a 5 ms timer, because a modal box holds up the action in an event loop of its own,
 * where the timer still fires and can note the box and click it.
 */
#include "MessageBoxWatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

std::vector<ShownMessageBox> answerMessageBoxes(const std::function<void()>& action) {
    std::vector<ShownMessageBox> shown;
    QTimer watcher;
    watcher.setInterval(5);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->buttons().isEmpty())
            return;
        // Noted before the click, which may end the box's life.
        shown.push_back({box->windowTitle(), box->text(), box->icon(),
                         static_cast<int>(box->buttons().size())});
        QTest::mouseClick(box->buttons().first(), Qt::LeftButton);
    });
    watcher.start();
    action();
    return shown;
}
