/*
 * Builds the panel by handing its owner to TCustomPanel.
 */
#include "TPanel.h"

TPanel::TPanel(TComponent* owner) : TCustomPanel(owner) {}
