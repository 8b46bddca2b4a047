/*
 * Hands the owner and the given widget on to TWinControl.
 */
#include "TScrollingWinControl.h"

TScrollingWinControl::TScrollingWinControl(TComponent* owner, ControlLink* widget)
    : TWinControl(owner, widget) {}
