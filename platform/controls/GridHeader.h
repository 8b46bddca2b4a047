#pragma once

#include <QHeaderView>

class TCustomDBGrid;

// A data grid's fixed cells: the title row (horizontal), or the indicator column pointing at the
// current row (vertical). Filled with FixedColor, the titles in TitleFont, a raised edge round
// each cell when the grid draws lines.
class GridHeader : public QHeaderView {
public:
    GridHeader(const TCustomDBGrid& grid, Qt::Orientation orientation, QWidget* parent);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    const TCustomDBGrid& m_grid;
};
