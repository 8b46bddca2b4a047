/*
 * Hands the owner to TComponent; derived classes supply Execute.
 */
#include "TCommonDialog.h"

TCommonDialog::TCommonDialog(TComponent* owner) : TComponent(owner) {}
