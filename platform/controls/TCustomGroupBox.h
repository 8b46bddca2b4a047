#pragma once

#include "platform/controls/TCustomControl.h"

// A captioned frame over its Color: a line round the control, broken at the top-left by the
// caption in the control's font (etched with Ctl3D, plain otherwise). It holds controls and takes
// no focus.
class TCustomGroupBox : public TCustomControl {
protected:
    explicit TCustomGroupBox(TComponent* owner);

    void paint(QPainter& painter) override;
};
