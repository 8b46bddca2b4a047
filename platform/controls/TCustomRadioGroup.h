#pragma once

#include "platform/controls/TCustomGroupBox.h"

// A group box meant to frame a group of radio buttons.
class TCustomRadioGroup : public TCustomGroupBox {
protected:
    explicit TCustomRadioGroup(TComponent* owner);
};
