/*
 * Declares a panel that adds only a constructor to TCustomPanel.
 */
#pragma once

#include "platform/controls/TCustomPanel.h"

class TPanel : public TCustomPanel {
public:
    explicit TPanel(TComponent* owner);
};
