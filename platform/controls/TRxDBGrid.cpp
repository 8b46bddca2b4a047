/*
 * Builds the grid by handing its owner to TDBGrid.
 */
#include "TRxDBGrid.h"

TRxDBGrid::TRxDBGrid(TComponent* owner) : TDBGrid(owner) {}
