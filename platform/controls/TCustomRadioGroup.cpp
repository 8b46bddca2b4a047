/*
 * Passes the owner to TCustomGroupBox, which does all the drawing.
 */
#include "TCustomRadioGroup.h"

TCustomRadioGroup::TCustomRadioGroup(TComponent* owner) : TCustomGroupBox(owner) {}
