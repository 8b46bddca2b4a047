#include "TRxCustomLabel.h"

#include "platform/controls/TextDrawing.h"

#include <QPainter>
#include <QWidget>

TRxCustomLabel::TRxCustomLabel(TComponent* owner) : TGraphicControl(owner) {
    setParentColor(true);
}

void TRxCustomLabel::setAlignment(TAlignment alignment) {
    m_alignment = alignment;
    Invalidate();
}

void TRxCustomLabel::setAutoSize(bool autoSize) {
    m_autoSize = autoSize;
    adjustBounds();
}

void TRxCustomLabel::setTransparent(bool transparent) {
    m_transparent = transparent;
    Invalidate();
}

void TRxCustomLabel::setShadowColor(TColor shadowColor) {
    m_shadowColor = shadowColor;
    Invalidate();
}

void TRxCustomLabel::setShadowSize(int shadowSize) {
    m_shadowSize = std::max(0, shadowSize);
    adjustBounds();
    Invalidate();
}

void TRxCustomLabel::setShadowPos(TShadowPosition shadowPos) {
    m_shadowPos = shadowPos;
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
    const QRect bounds = widget()->rect();
    if (!m_transparent)
        painter.fillRect(bounds, toQColor(Color()));
    // The text keeps clear of the edges its shadow falls towards, so the shadow shows whole.
    const QPoint offset = shadowOffset();
    const QRect text = bounds.adjusted(std::max(0, -offset.x()), std::max(0, -offset.y()),
                                       -std::max(0, offset.x()), -std::max(0, offset.y()));
    const int flags = alignmentFlags(m_alignment);
    const QString caption = Caption().toQString();
    painter.setFont(Font().toQFont());
    if (m_shadowSize > 0) {
        painter.setPen(toQColor(m_shadowColor));
        painter.drawText(text.translated(offset), flags, caption);
    }
    painter.setPen(Enabled() ? toQColor(Font().Color()) : toQColor(clGrayText));
    painter.drawText(text, flags, caption);
}

void TRxCustomLabel::captionChanged() {
    adjustBounds();
    TGraphicControl::captionChanged();
}

void TRxCustomLabel::fontChanged() {
    TGraphicControl::fontChanged();
    adjustBounds();
}

void TRxCustomLabel::Loaded() {
    adjustBounds();
}

void TRxCustomLabel::adjustBounds() {
    if (!m_autoSize || Loading())
        return;
    QSize size = oneLineSize(QFontMetrics(Font().toQFont()), Caption().toQString());
    size += QSize(m_shadowSize, m_shadowSize);
    if (size != QSize(Width(), Height()))
        setBounds(Left(), Top(), size.width(), size.height());
}
