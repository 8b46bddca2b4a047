/*
 * Paints the logo in layers, each over the last: tile, pages, text lines, then lettering. All
 * coordinates are in grid units, so one set of numbers serves every size.
 */
#include "zyqsyst/Logo.h"

#include <QPainter>
#include <QPainterPath>

QPixmap Logo::draw(int side) {
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 100 x 100 grid, scaled to the size asked.
    painter.scale(side / 100.0, side / 100.0);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(128, 0, 0));
    painter.drawRoundedRect(QRectF(2, 2, 96, 96), 14, 14);

    // The two pages of the open book, their spine at x = 50.
    const QColor paper(253, 254, 228);
    painter.setBrush(paper);
    painter.setPen(QPen(QColor(90, 0, 0), 1.5));
    // The direction mirrors the page about the spine: -1 puts the outer edge at x = 50 - 40 = 10,
    // 1 puts it at 90.
    for (const int direction : {-1, 1}) {
        QPainterPath page;
        page.moveTo(50, 30);
        page.cubicTo(50 + direction * 12, 22, 50 + direction * 28, 22, 50 + direction * 40, 26);
        page.lineTo(50 + direction * 40, 62);
        page.cubicTo(50 + direction * 28, 58, 50 + direction * 12, 58, 50, 66);
        page.closeSubpath();
        painter.drawPath(page);
    }
    // Lines of text on each page.
    painter.setPen(QPen(QColor(160, 120, 90), 1.2));
    // The rows lie at y = 34, 41, 48 and 55, each rising by 1 towards the outer edge.
    for (int row = 0; row < 4; ++row) {
        const double y = 34 + row * 7;
        painter.drawLine(QPointF(56, y), QPointF(84, y - 1));
        painter.drawLine(QPointF(44, y), QPointF(16, y - 1));
    }

    QFont font("Times New Roman");
    font.setBold(true);
    // The size is in grid units too: at side 200 the letters are 40 pixels high.
    font.setPixelSize(20);
    painter.setFont(font);
    painter.setPen(paper);
    painter.drawText(QRectF(0, 68, 100, 28), Qt::AlignCenter, "Z.Y.Q.");
    return pixmap;
}
