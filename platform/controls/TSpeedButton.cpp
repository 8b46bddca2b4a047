/*
 * Draws a flat-standing button face with a glyph, a caption or both, and tracks whether the face
 * is pressed. Mouse events in widgetEvent() only set m_down and ask for a repaint; they then go on
 * to the base class like every other event. paint() reads m_down for the bevel and for the shift
 * of the contents.
 */
#include "TSpeedButton.h"

#include "platform/controls/Glyphs.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

TSpeedButton::TSpeedButton(TComponent* owner) : TGraphicControl(owner) {}

void TSpeedButton::setGlyph(const TBitmap& glyph) {
    m_glyph = glyph;
    Invalidate();
}

void TSpeedButton::setNumGlyphs(int numGlyphs) {
    m_numGlyphs = glyphCount(numGlyphs);
    Invalidate();
}

QImage TSpeedButton::shownGlyph() const {
    // Image 1 is chosen only if the button is disabled and the glyph has more than one; a disabled
    // button with a single image keeps showing image 0.
    return glyphImage(m_glyph, m_numGlyphs, !Enabled() && m_numGlyphs > 1 ? 1 : 0);
}

bool TSpeedButton::widgetEvent(QEvent& event) {
    switch (event.type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent&>(event).button() == Qt::LeftButton) {
            m_down = true;
            Invalidate();
        }
        break;
    case QEvent::MouseMove: {
        // The face follows the pointer while the button is held, as the click will.
        const bool inside =
            widget()->rect().contains(static_cast<QMouseEvent&>(event).position().toPoint());
        // Dragging off the button raises the face and dragging back sinks it again. Comparing with
        // m_down limits repaints to the moments when the pointer crosses the edge.
        if ((static_cast<QMouseEvent&>(event).buttons() & Qt::LeftButton) && inside != m_down) {
            m_down = inside;
            Invalidate();
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent&>(event).button() == Qt::LeftButton) {
            m_down = false;
            Invalidate();
        }
        break;
    default:
        break;
    }
    return TGraphicControl::widgetEvent(event);
}

void TSpeedButton::paint(QPainter& painter) {
    QStyleOptionButton option;
    option.initFrom(widget());
    option.rect = widget()->rect();
    option.state |= m_down ? QStyle::State_Sunken : QStyle::State_Raised;
    widget()->style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, widget());

    const QImage glyph = shownGlyph();
    const QString caption = Caption().toQString();
    // The contents move one pixel right and down with the pressed face.
    const int shift = m_down ? 1 : 0;
    if (!glyph.isNull()) {
        // The glyph, a gap of 4 and the caption are centred as one block. With a width of 100, a
        // glyph of 16 and a caption of 40, textWidth is 44, x is (100 - 16 - 44) / 2 = 20 and the
        // caption starts at 40.
        const int textWidth =
            caption.isEmpty() ? 0 : painter.fontMetrics().horizontalAdvance(caption) + 4;
        const int x = (option.rect.width() - glyph.width() - textWidth) / 2 + shift;
        const int y = (option.rect.height() - glyph.height()) / 2 + shift;
        painter.drawImage(QPoint(x, y), glyph);
        if (!caption.isEmpty()) {
            painter.setPen(toQColor(captionColor()));
            painter.drawText(QRect(x + glyph.width() + 4, shift, textWidth, option.rect.height()),
                             Qt::AlignVCenter | Qt::AlignLeft, caption);
        }
    } else if (!caption.isEmpty()) {
        painter.setPen(toQColor(captionColor()));
        painter.drawText(option.rect.translated(shift, shift), Qt::AlignCenter, caption);
    }
}
