#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>
#include <vector>

// What a modal message box showed.
struct ShownMessageBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    int buttonCount;
};

// Runs `action` and answers every modal message box that opens during it by clicking its first
// button, as a user would; gives what each box showed, in order.
std::vector<ShownMessageBox> answerMessageBoxes(const std::function<void()>& action);
