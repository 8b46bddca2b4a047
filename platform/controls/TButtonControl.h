#pragma once

#include "platform/controls/TWinControl.h"

// A push button: a click, or Return, the keypad's Enter or Space while it has the focus, raises
// OnClick.
class TButtonControl : public TWinControl {
protected:
    explicit TButtonControl(TComponent* owner);

    bool widgetEvent(QEvent& event) override;
    void captionChanged() override;
};
