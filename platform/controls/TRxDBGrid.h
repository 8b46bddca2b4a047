#pragma once

#include "platform/controls/TDBGrid.h"

// The result grids' class; it shows its dataset as TDBGrid does.
class TRxDBGrid : public TDBGrid {
public:
    explicit TRxDBGrid(TComponent* owner);
};
