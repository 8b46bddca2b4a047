/*
 * Draws 3-D edges from two system colours, highlight and shadow; swapping which of them takes the
 * top and left turns a raised edge into a sunken one.
 */
#include "Bevels.h"

#include "platform/core/TColor.h"

#include <QPainter>

QRect drawBevel(QPainter& painter, const QRect& rect, bool raised, int width) {
    const QColor light = toQColor(clBtnHighlight);
    const QColor dark = toQColor(clBtnShadow);
    const QColor& topLeft = raised ? light : dark;
    const QColor& bottomRight = raised ? dark : light;
    QRect r = rect;
    // Each pass draws one ring and moves in a pixel on every side, so 20 by 10 with width 2
    // returns 16 by 6. It stops early once a side is down to one pixel.
    for (int i = 0; i < width && r.width() > 1 && r.height() > 1; ++i) {
        painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
        painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
        painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
        r.adjust(1, 1, -1, -1);
    }
    return r;
}

void drawEtchedFrame(QPainter& painter, const QRect& rect) {
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(toQColor(clBtnHighlight));
    painter.drawRect(rect.adjusted(1, 1, 0, 0));
    painter.setPen(toQColor(clBtnShadow));
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}
