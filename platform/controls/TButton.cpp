/*
 * Passes the owner to TButtonControl, which does the work.
 */
#include "TButton.h"

TButton::TButton(TComponent* owner) : TButtonControl(owner) {}
