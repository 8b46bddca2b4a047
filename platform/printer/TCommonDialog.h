#pragma once

#include "platform/core/TComponent.h"

// A standard dialog of the window system, run modally by Execute.
class TCommonDialog : public TComponent {
public:
    explicit TCommonDialog(TComponent* owner);

    // Runs the dialog; true when the user confirmed it.
    virtual bool Execute() = 0;
};
