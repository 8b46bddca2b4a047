/*
 * Turns a graphic control's paint events into calls of paint() with a painter already open on the
 * widget, and leaves its other events to TControl.
 */
#include "TGraphicControl.h"

#include "platform/controls/ControlWidget.h"

#include <QPainter>

TGraphicControl::TGraphicControl(TComponent* owner)
    : TControl(owner, new ControlWidget<QWidget>()) {
    widget()->setFocusPolicy(Qt::NoFocus);
    setClicksOnRelease(true);
}

bool TGraphicControl::widgetEvent(QEvent& event) {
    if (event.type() == QEvent::Paint) {
        QPainter painter(widget());
        paint(painter);
        return true;
    }
    return TControl::widgetEvent(event);
}

void TGraphicControl::paint(QPainter&) {}
