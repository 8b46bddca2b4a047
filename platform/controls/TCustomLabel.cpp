#include "TCustomLabel.h"

#include "platform/controls/TextDrawing.h"

#include <QPainter>
#include <QWidget>

TCustomLabel::TCustomLabel(TComponent* owner) : TGraphicControl(owner) {
    setParentColor(true);
}

void TCustomLabel::setAlignment(TAlignment alignment) {
    m_alignment = alignment;
    Invalidate();
}

void TCustomLabel::setAutoSize(bool autoSize) {
    m_autoSize = autoSize;
    adjustBounds();
}

void TCustomLabel::setTransparent(bool transparent) {
    m_transparent = transparent;
    Invalidate();
}

void TCustomLabel::paint(QPainter& painter) {
    if (!m_transparent)
        painter.fillRect(widget()->rect(), toQColor(Color()));
    painter.setFont(Font().toQFont());
    painter.setPen(Enabled() ? toQColor(Font().Color()) : toQColor(clGrayText));
    painter.drawText(widget()->rect(), alignmentFlags(m_alignment), Caption().toQString());
}

void TCustomLabel::captionChanged() {
    adjustBounds();
    TGraphicControl::captionChanged();
}

void TCustomLabel::fontChanged() {
    TGraphicControl::fontChanged();
    adjustBounds();
}

void TCustomLabel::Loaded() {
    adjustBounds();
}

void TCustomLabel::adjustBounds() {
    if (!m_autoSize || Loading())
        return;
    const QSize size = oneLineSize(QFontMetrics(Font().toQFont()), Caption().toQString());
    if (size != QSize(Width(), Height()))
        setBounds(Left(), Top(), size.width(), size.height());
}
