/*
 * Paints the grid's fixed cells, one class serving both headers: the orientation decides whether a
 * section gets a title or the row pointer. Colours, font and options are read from the grid at
 * each painting, so a changed setting shows at the next repaint.
 */
#include "GridHeader.h"

#include "platform/controls/Bevels.h"
#include "platform/controls/TCustomDBGrid.h"

#include <QPainter>
#include <QPolygon>
#include <QTableView>

GridHeader::GridHeader(const TCustomDBGrid& grid, Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent), m_grid(grid) {
    setSectionsClickable(false);
    setSectionsMovable(false);
    setHighlightSections(false);
}

void GridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    const TDBGridOptions options = m_grid.Options();
    painter->save();
    painter->fillRect(rect, toQColor(m_grid.FixedColor()));
    QRect inside = rect;
    // Either line option is enough for the edge; the content then keeps to the rectangle left
    // inside it.
    if (options.contains(dgColLines) || options.contains(dgRowLines))
        inside = drawBevel(*painter, rect, true);
    if (orientation() == Qt::Horizontal) {
        painter->setFont(m_grid.TitleFont().toQFont());
        painter->setPen(toQColor(m_grid.TitleFont().Color()));
        const QRect text = inside.adjusted(2, 0, -2, 0);
        painter->setClipRect(text);
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          model()->headerData(logicalIndex, Qt::Horizontal).toString());
    } else if (m_grid.view()->currentIndex().row() == logicalIndex) {
        // The row pointer: a small black triangle pointing right.
        const QPoint c = inside.center();
        // Half the pointer's height, at least 2. An inside of 12 by 18 gives 4: the triangle spans
        // 4 pixels above and below the centre, from 2 left of it to 3 right.
        const int s = std::max(2, std::min(inside.width(), inside.height()) / 3);
        painter->setPen(Qt::NoPen);
        painter->setBrush(Qt::black);
        painter->drawPolygon(
            QPolygon({QPoint(c.x() - s / 2, c.y() - s), QPoint(c.x() - s / 2, c.y() + s),
                      QPoint(c.x() + s / 2 + 1, c.y())}));
    }
    painter->restore();
}
