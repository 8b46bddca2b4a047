/*
 * Draws bitmaps through the bound painter, and does nothing without one.
 */
#include "TCanvas.h"

#include "platform/controls/TBitmap.h"

#include <QPainter>

void TCanvas::Draw(int x, int y, const TBitmap& bitmap) {
    if (!m_painter || bitmap.Empty())
        return;
    m_painter->drawImage(QPoint(x, y), bitmap.image());
}
