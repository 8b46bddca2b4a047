/*
 * Builds the label by handing its owner to TRxCustomLabel.
 */
#include "TRxLabel.h"

TRxLabel::TRxLabel(TComponent* owner) : TRxCustomLabel(owner) {}
