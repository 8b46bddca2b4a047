#include "TButtonControl.h"

#include "platform/controls/ControlWidget.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {

// Return or the keypad's Enter, alone.
bool isEnter(const QKeyEvent& key) {
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
           (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

TButtonControl::TButtonControl(TComponent* owner)
    : TWinControl(owner, new ControlWidget<QPushButton>()) {
    setTabStop(true);
    auto* button = static_cast<QPushButton*>(widget());
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, button, [this] { Click(); });
}

bool TButtonControl::widgetEvent(QEvent& event) {
    // Qt presses a button by Enter only as a dialog's default button; here any focused button
    // takes it, as Space.
    if (event.type() == QEvent::KeyPress && isEnter(static_cast<QKeyEvent&>(event))) {
        static_cast<QPushButton*>(widget())->click();
        return true;
    }
    return TWinControl::widgetEvent(event);
}

void TButtonControl::captionChanged() {
    static_cast<QPushButton*>(widget())->setText(Caption().toQString());
}
