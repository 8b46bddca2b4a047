/*
 * Builds the radio group by handing its owner to TCustomRadioGroup.
 */
#include "TRadioGroup.h"

TRadioGroup::TRadioGroup(TComponent* owner) : TCustomRadioGroup(owner) {}
