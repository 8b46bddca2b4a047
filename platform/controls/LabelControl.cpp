/*
 * Draws a one-line caption and, with AutoSize, keeps the bounds fitted to it. Changes of caption,
 * font or AutoSize all lead to adjustBounds(), which asks the virtual fittedSize(), so a derived
 * label can ask for more room. Alignment and transparency change only the look and just repaint.
 */
#include "LabelControl.h"

#include "platform/controls/TextDrawing.h"

#include <QPainter>
#include <QWidget>

LabelControl::LabelControl(TComponent* owner) : TGraphicControl(owner) {
    setParentColor(true);
}

void LabelControl::setAlignment(TAlignment alignment) {
    m_alignment = alignment;
    Invalidate();
}

void LabelControl::setAutoSize(bool autoSize) {
    m_autoSize = autoSize;
    adjustBounds();
}

void LabelControl::setTransparent(bool transparent) {
    m_transparent = transparent;
    Invalidate();
}

void LabelControl::paint(QPainter& painter) {
    paintBackground(painter);
    drawCaption(painter, widget()->rect());
}

void LabelControl::paintBackground(QPainter& painter) {
    if (!m_transparent)
        painter.fillRect(widget()->rect(), toQColor(Color()));
    // Set for transparent labels too; drawCaption() sets only the pen and relies on this having
    // run first.
    painter.setFont(Font().toQFont());
}

void LabelControl::drawCaption(QPainter& painter, const QRect& rect) {
    painter.setPen(toQColor(captionColor()));
    painter.drawText(rect, alignmentFlags(m_alignment), Caption().toQString());
}

void LabelControl::captionChanged() {
    adjustBounds();
    TGraphicControl::captionChanged();
}

void LabelControl::fontChanged() {
    TGraphicControl::fontChanged();
    adjustBounds();
}

void LabelControl::Loaded() {
    adjustBounds();
}

void LabelControl::adjustBounds() {
    // While loading, nothing is fitted; Loaded() makes up for it.
    if (!m_autoSize || Loading())
        return;
    const QSize size = fittedSize();
    // Left and top stay, so the label grows right and down whatever its alignment.
    if (size != QSize(Width(), Height()))
        setBounds(Left(), Top(), size.width(), size.height());
}

QSize LabelControl::fittedSize() const {
    return oneLineSize(QFontMetrics(Font().toQFont()), Caption().toQString());
}
