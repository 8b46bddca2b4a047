#pragma once

#include "platform/controls/TWinControl.h"

// A windowed control whose client area could scroll; this platform's forms never show scroll
// bars.
class TScrollingWinControl : public TWinControl {
protected:
    TScrollingWinControl(TComponent* owner, ControlLink* widget);
};
