/*
 * Gives TButtonControl a public constructor, so programs can create one.
 */
#pragma once

#include "platform/controls/TButtonControl.h"

class TButton : public TButtonControl {
public:
    explicit TButton(TComponent* owner);
};
