#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// The library's modal windows open over the program's active window, inside its QApplication.
class MessageWindow {
public:
    // False when the program has no QApplication: nothing can be shown then.
    static bool canShow();
    // The active window of the program, to centre a dialog on; may be nullptr.
    static QWidget* owner();
    // A modal message with one OK button; text lines are separated by '\n'. Without a
    // QApplication the message goes to the standard error output instead.
    static void show(const QString& title, const QString& text, QMessageBox::Icon icon);
};
