#pragma once

#include "platform/controls/TWinControl.h"

class QPainter;

// A windowed control that draws itself: paint() draws it whole on every repaint.
class TCustomControl : public TWinControl {
protected:
    explicit TCustomControl(TComponent* owner);
    TCustomControl(TComponent* owner, ControlLink* widget);

    bool widgetEvent(QEvent& event) override;
    // Draws the control; the painter is set on the widget, clipped to the part to repaint. The
    // default fills the control with its colour.
    virtual void paint(QPainter& painter);
};
