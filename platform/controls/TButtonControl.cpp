#include "TButtonControl.h"

#include "platform/controls/ControlWidget.h"

#include <QPushButton>

TButtonControl::TButtonControl(TComponent* owner)
    : TWinControl(owner, new ControlWidget<QPushButton>()) {
    setTabStop(true);
    auto* button = static_cast<QPushButton*>(widget());
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, button, [this] { Click(); });
}

void TButtonControl::captionChanged() {
    static_cast<QPushButton*>(widget())->setText(Caption().toQString());
}
