/*
 * Stores the fixed cells' colour and, when it really changes, calls fixedColorChanged(), which by
 * default repaints the control.
 */
#include "TCustomGrid.h"

TCustomGrid::TCustomGrid(TComponent* owner, ControlLink* widget) : TCustomControl(owner, widget) {
    setClicksOnRelease(false);
}

void TCustomGrid::setFixedColor(TColor color) {
    if (color == m_fixedColor)
        return;
    m_fixedColor = color;
    fixedColorChanged();
}

void TCustomGrid::fixedColorChanged() {
    Invalidate();
}
