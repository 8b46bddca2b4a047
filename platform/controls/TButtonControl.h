#pragma once

#include "platform/controls/TWinControl.h"

// A push button: a click, or Space while it has the focus, raises OnClick.
class TButtonControl : public TWinControl {
protected:
    explicit TButtonControl(TComponent* owner);

    void captionChanged() override;
};
