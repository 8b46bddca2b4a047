#include "zyqsyst/MessageWindow.h"

#include <QApplication>
#include <QPointer>
#include <cstdio>

bool MessageWindow::canShow() {
    return qobject_cast<QApplication*>(QCoreApplication::instance());
}

QWidget* MessageWindow::owner() {
    return canShow() ? QApplication::activeWindow() : nullptr;
}

void MessageWindow::show(const QString& title, const QString& text, QMessageBox::Icon icon) {
    if (!canShow()) {
        std::fprintf(stderr, "%s\n%s\n", title.toLocal8Bit().constData(),
                     text.toLocal8Bit().constData());
        return;
    }
    // On the heap and watched: the owner may go away while the box is open, taking it along.
    QPointer<QMessageBox> box = new QMessageBox(icon, title, text, QMessageBox::Ok, owner());
    box->setObjectName("message");
    box->setTextFormat(Qt::PlainText);
    box->exec();
    delete box.data();
}
