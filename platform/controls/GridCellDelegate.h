#pragma once

#include <QStyledItemDelegate>

class TCustomDBGrid;

// Draws a data grid's cells as the grid's settings say: Color behind Font, the current cell (or
// row, with dgRowSelect) highlighted while the grid has the focus (always, with
// dgAlwaysShowSelection), and the lines that dgColLines and dgRowLines ask for.
class GridCellDelegate : public QStyledItemDelegate {
public:
    GridCellDelegate(const TCustomDBGrid& grid, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // The colour of the lines between cells.
    static QColor lineColour();

private:
    const TCustomDBGrid& m_grid;
};
