/*
 * Gives TCustomEdit a public constructor, so that programs can create one.
 */
#pragma once

#include "platform/controls/TCustomEdit.h"

class TEdit : public TCustomEdit {
public:
    explicit TEdit(TComponent* owner);
};
