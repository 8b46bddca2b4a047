#pragma once

#include "platform/controls/TCustomControl.h"

// A grid of cells; its fixed cells (titles, indicator) are drawn in FixedColor.
class TCustomGrid : public TCustomControl {
public:
    TColor FixedColor() const { return m_fixedColor; }
    void setFixedColor(TColor color);

protected:
    TCustomGrid(TComponent* owner, ControlLink* widget);

    virtual void fixedColorChanged();

private:
    TColor m_fixedColor = clBtnFace;
};
