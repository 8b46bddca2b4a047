/*
 * Gives TCustomDBGrid a public constructor, so that programs can create one.
 */
#pragma once

#include "platform/controls/TCustomDBGrid.h"

class TDBGrid : public TCustomDBGrid {
public:
    explicit TDBGrid(TComponent* owner);
};
