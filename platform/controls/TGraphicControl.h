#pragma once

#include "platform/controls/TControl.h"

class QPainter;

// A control that only draws itself: it holds no controls and never takes the focus. paint()
// draws it whole on every repaint; what it leaves undrawn shows its parent through.
class TGraphicControl : public TControl {
protected:
    explicit TGraphicControl(TComponent* owner);

    bool widgetEvent(QEvent& event) override;
    virtual void paint(QPainter& painter);
};
