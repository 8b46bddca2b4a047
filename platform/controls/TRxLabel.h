/*
 * Gives TRxCustomLabel, whose constructor is protected, a publicly constructible class.
 */
#pragma once

#include "platform/controls/TRxCustomLabel.h"

class TRxLabel : public TRxCustomLabel {
public:
    explicit TRxLabel(TComponent* owner);
};
