/*
 * Draws a caption twice, first as a shadow and then as the text over it. The size and the position
 * of the shadow meet in shadowOffset(), which paint() uses both to inset the text and to shift the
 * shadow.
 */
#include "TRxCustomLabel.h"

#include "platform/controls/TextDrawing.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>

TRxCustomLabel::TRxCustomLabel(TComponent* owner) : LabelControl(owner) {}

void TRxCustomLabel::setShadowColor(TColor shadowColor) {
    m_shadowColor = shadowColor;
    Invalidate();
}

void TRxCustomLabel::setShadowSize(int shadowSize) {
    // A negative size counts as 0, which paint() takes as no shadow.
    m_shadowSize = std::max(0, shadowSize);
    adjustBounds();
    Invalidate();
}

void TRxCustomLabel::setShadowPos(TShadowPosition shadowPos) {
    m_shadowPos = shadowPos;
    // The fitted size depends on the shadow's size and not its side, so a repaint is enough.
    Invalidate();
}

QPoint TRxCustomLabel::shadowOffset() const {
    const int s = m_shadowSize;
    switch (m_shadowPos) {
    case spLeftTop:
        return {-s, -s};
    case spLeftBottom:
        return {-s, s};
    case spRightBottom:
        return {s, s};
    case spRightTop:
        return {s, -s};
    }
    return {};
}

void TRxCustomLabel::paint(QPainter& painter) {
    paintBackground(painter);
    // The text keeps clear of the edges its shadow falls towards, so the shadow shows whole.
    const QPoint offset = shadowOffset();
    // With size 2 and spLeftTop the offset is (-2, -2): the text's left and top edges move in by
    // 2, and the shadow, shifted back by 2, starts at the control's corner.
    const QRect text =
        widget()->rect().adjusted(std::max(0, -offset.x()), std::max(0, -offset.y()),
                                  -std::max(0, offset.x()), -std::max(0, offset.y()));
    if (m_shadowSize > 0) {
        painter.setPen(toQColor(m_shadowColor));
        painter.drawText(text.translated(offset), alignmentFlags(Alignment()),
                         Caption().toQString());
    }
    drawCaption(painter, text);
}

QSize TRxCustomLabel::fittedSize() const {
    return LabelControl::fittedSize() + QSize(m_shadowSize, m_shadowSize);
}
