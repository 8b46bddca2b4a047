#pragma once

#include "platform/controls/LabelControl.h"

// The plain label: its caption drawn as LabelControl places it.
class TCustomLabel : public LabelControl {
protected:
    explicit TCustomLabel(TComponent* owner);
};
