/*
 * Declares a label that adds only a constructor to TCustomLabel.
 */
#pragma once

#include "platform/controls/TCustomLabel.h"

class TLabel : public TCustomLabel {
public:
    explicit TLabel(TComponent* owner);
};
