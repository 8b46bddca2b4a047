/*
 * Turns the widget's paint event into a call of the virtual paint(), with a painter that lives
 * only as long as that event. Other events go on to TWinControl.
 */
#include "TCustomControl.h"

#include "platform/controls/ControlWidget.h"

#include <QPainter>

TCustomControl::TCustomControl(TComponent* owner)
    : TCustomControl(owner, new ControlWidget<QWidget>()) {}

TCustomControl::TCustomControl(TComponent* owner, ControlLink* widget)
    : TWinControl(owner, widget) {
    setClicksOnRelease(true);
}

bool TCustomControl::widgetEvent(QEvent& event) {
    if (event.type() == QEvent::Paint) {
        QPainter painter(widget());
        paint(painter);
        return true;
    }
    return TWinControl::widgetEvent(event);
}

void TCustomControl::paint(QPainter& painter) {
    painter.fillRect(widget()->rect(), toQColor(Color()));
}
