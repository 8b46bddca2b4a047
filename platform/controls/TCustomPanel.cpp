/*
 * Paints from the outside in: paintFrame() fills the control, draws the bevels that are set and
 * returns the rectangle left, in which paint() centres the caption. The bevel setters store their
 * value and ask for a repaint.
 */
#include "TCustomPanel.h"

#include "platform/controls/Bevels.h"

#include <QPainter>
#include <QWidget>

TCustomPanel::TCustomPanel(TComponent* owner) : TCustomControl(owner) {
    setFocusable(false);
    setClicksOnRelease(true);
}

void TCustomPanel::setBevelInner(TBevelCut bevel) {
    m_bevelInner = bevel;
    Invalidate();
}

void TCustomPanel::setBevelOuter(TBevelCut bevel) {
    m_bevelOuter = bevel;
    Invalidate();
}

void TCustomPanel::setBevelWidth(int width) {
    // A width of 0 or less becomes 1; bvNone is the way to leave a bevel out.
    m_bevelWidth = std::max(1, width);
    Invalidate();
}

QRect TCustomPanel::paintFrame(QPainter& painter) {
    QRect inside = widget()->rect();
    painter.fillRect(inside, toQColor(Color()));
    if (m_bevelOuter != bvNone)
        inside = drawBevel(painter, inside, m_bevelOuter == bvRaised, m_bevelWidth);
    // Starts from the rectangle that the outer bevel left, so it must come second.
    if (m_bevelInner != bvNone)
        inside = drawBevel(painter, inside, m_bevelInner == bvRaised, m_bevelWidth);
    return inside;
}

void TCustomPanel::paint(QPainter& painter) {
    const QRect inside = paintFrame(painter);
    if (Caption().isEmpty())
        return;
    painter.setFont(Font().toQFont());
    painter.setPen(toQColor(captionColor()));
    painter.drawText(inside, Qt::AlignCenter | Qt::TextSingleLine, Caption().toQString());
}
