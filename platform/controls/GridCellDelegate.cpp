/*
 * Paints each cell in full from the grid's current options and the view's current index, without
 * calling the base class's painting. The order matters: background first, then the clipped text,
 * then the focus rectangle, and the grid lines last, over the cell's right and bottom edges.
 */
#include "GridCellDelegate.h"

#include "platform/controls/TCustomDBGrid.h"

#include <QPainter>
#include <QTableView>

GridCellDelegate::GridCellDelegate(const TCustomDBGrid& grid, QObject* parent)
    : QStyledItemDelegate(parent), m_grid(grid) {}

QColor GridCellDelegate::lineColour() {
    return toQColor(clSilver);
}

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    const TDBGridOptions options = m_grid.Options();
    const QTableView* view = m_grid.view();
    const QModelIndex current = view->currentIndex();
    const bool rowSelect = options.contains(dgRowSelect);
    // With dgRowSelect the column is ignored, so every cell of the current row counts as current.
    const bool isCurrent = current.isValid() && current.row() == index.row() &&
                           (rowSelect || current.column() == index.column());
    const bool highlighted =
        isCurrent && (view->hasFocus() || options.contains(dgAlwaysShowSelection));

    const QRect cell = option.rect;
    painter->save();
    painter->fillRect(cell, highlighted ? toQColor(clHighlight) : toQColor(m_grid.Color()));
    painter->setFont(option.font);
    painter->setPen(highlighted ? toQColor(clHighlightText) : toQColor(m_grid.Font().Color()));
    const QRect text = cell.adjusted(2, 0, -2, 0);
    painter->setClipRect(text);
    const int alignment = index.data(Qt::TextAlignmentRole).toInt();
    painter->drawText(text, alignment | Qt::TextSingleLine, index.data(Qt::DisplayRole).toString());
    // The clip must go before the next steps, which draw on the cell's outer edges, beyond the
    // text's two-pixel margins.
    painter->setClipping(false);
    // This needs the focus even with dgAlwaysShowSelection, which keeps only the highlight.
    if (isCurrent && !rowSelect && view->hasFocus()) {
        painter->setPen(QPen(toQColor(clHighlightText), 1, Qt::DotLine));
        painter->drawRect(cell.adjusted(0, 0, -1, -1));
    }
    // Replaces the dotted pen, which would otherwise draw the lines too.
    painter->setPen(lineColour());
    if (options.contains(dgColLines))
        painter->drawLine(cell.topRight(), cell.bottomRight());
    if (options.contains(dgRowLines))
        painter->drawLine(cell.bottomLeft(), cell.bottomRight());
    painter->restore();
}
