/*
 * Passes the owner on to LabelControl and adds nothing else.
 */
#include "TCustomLabel.h"

TCustomLabel::TCustomLabel(TComponent* owner) : LabelControl(owner) {}
