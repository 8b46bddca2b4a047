/*
 * Paints in layers, so the order matters: the background, the frame, then a filled strip that
 * breaks the frame and carries the caption.
 */
#include "TCustomGroupBox.h"

#include "platform/controls/Bevels.h"

#include <QPainter>
#include <QWidget>

TCustomGroupBox::TCustomGroupBox(TComponent* owner) : TCustomControl(owner) {
    setFocusable(false);
}

void TCustomGroupBox::paint(QPainter& painter) {
    const QRect bounds = widget()->rect();
    painter.fillRect(bounds, toQColor(Color()));
    const QFont font = Font().toQFont();
    const QFontMetrics metrics(font);
    const QString caption = Caption().toQString();

    // The frame runs through the middle of the caption's line.
    const QRect frame = bounds.adjusted(0, metrics.height() / 2, 0, 0);
    if (Ctl3D()) {
        drawEtchedFrame(painter, frame);
    } else {
        painter.setPen(toQColor(clWindowFrame));
        // With a one-pixel pen drawRect() reaches one pixel further right and down than the
        // rectangle, hence the -1s.
        painter.drawRect(frame.adjusted(0, 0, -1, -1));
    }
    if (caption.isEmpty())
        return;
    // The 4 extra pixels leave a gap of 2 on each side of the centred caption.
    const QRect text(8, 0, metrics.horizontalAdvance(caption) + 4, metrics.height());
    painter.fillRect(text, toQColor(Color()));
    painter.setFont(font);
    painter.setPen(toQColor(captionColor()));
    painter.drawText(text, Qt::AlignCenter | Qt::TextSingleLine, caption);
}
