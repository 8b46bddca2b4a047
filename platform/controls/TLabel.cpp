/*
 * Builds the label by handing its owner to TCustomLabel.
 */
#include "TLabel.h"

TLabel::TLabel(TComponent* owner) : TCustomLabel(owner) {}
