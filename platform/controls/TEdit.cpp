/*
 * Passes the owner to TCustomEdit, which sets up the text box.
 */
#include "TEdit.h"

TEdit::TEdit(TComponent* owner) : TCustomEdit(owner) {}
