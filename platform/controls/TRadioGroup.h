/*
 * Declares a radio group that adds only a constructor to TCustomRadioGroup.
 */
#pragma once

#include "platform/controls/TCustomRadioGroup.h"

class TRadioGroup : public TCustomRadioGroup {
public:
    explicit TRadioGroup(TComponent* owner);
};
