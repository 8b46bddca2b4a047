#pragma once

#include "platform/controls/TForm.h"

#include <QImage>
#include <QMessageBox>
#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

class TControl;

// A form to put controls on, deleted with every window still open at the end of the test.
class GuiTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Shows the form and waits until it is the active window.
    void showForm();
    // A new control of class T on `parent` (the form by default), owned by the form.
    template <class T>
    T* add(const char* name, int left, int top, int width, int height,
           TWinControl* parent = nullptr) {
        auto* control = new T(form.get());
        control->setName(name);
        control->setParent(parent ? parent : form.get());
        control->setBounds(left, top, width, height);
        return control;
    }
    // What the control shows, as painted in the window. With ZYQ_LOOK_DIR set, the picture is
    // also saved there, as <control name>.png, to be looked at.
    static QImage look(const TControl& control);
    // Sets the font to Arial in that colour and height.
    static void arial(TFont& font, TColor colour, int height, TFontStyles style = {});

    std::unique_ptr<TForm> form;
};

// A modal message box as the user saw it.
struct SeenBox {
    bool opened = false;
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    QString buttonText;
};
// Schedules, before the code that opens it runs, the reading of the next message box and a click
// on its first button; `opened` stays false when none opened. The box is looked for at the next
// turn of the event loop, and for `waitMs` milliseconds more.
std::shared_ptr<SeenBox> answerNextBox(int waitMs = 0);
