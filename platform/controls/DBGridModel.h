#pragma once

#include <QAbstractTableModel>
#include <vector>

class TCustomDBGrid;
class TDataSet;
class TField;

// The rows and columns of a data grid's dataset as Qt's views read them: one column per visible
// field, one row per dataset row. The rows are all there at once (the dataset holds them), so
// the view can reach the last one; a cell's text is built only when the view asks for it, which
// it does for the rows in view. Only the display text, its alignment and the column titles are
// given; QVariant() otherwise.
class DBGridModel : public QAbstractTableModel {
public:
    DBGridModel(TCustomDBGrid& grid, QObject* parent);

    // The grid is going: the model shows nothing from now on.
    void detach() { m_grid = nullptr; }

    // Reads the dataset's fields and row count again (a reset).
    void reload();

    int fieldCount() const { return static_cast<int>(m_fields.size()); }
    // The field of column i, or nullptr.
    TField* field(int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    TDataSet* dataSet() const;

    TCustomDBGrid* m_grid;
    std::vector<TField*> m_fields;
    int m_rows = 0; // of the dataset, when it was read
};
