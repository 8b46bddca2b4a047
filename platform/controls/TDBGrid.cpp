/*
 * Passes the owner to TCustomDBGrid, whose constructor sets up the grid.
 */
#include "TDBGrid.h"

TDBGrid::TDBGrid(TComponent* owner) : TCustomDBGrid(owner) {}
