#pragma once

#include <QAbstractTableModel>
#include <vector>

class TCustomDBGrid;
class TDataSet;
class TField;

// The rows and columns of a data grid's dataset as Qt's views read them: one column per visible
// field, one row per dataset row, read as the view asks for them (in batches, as it scrolls).
// Only the display text, its alignment and the column titles are given; QVariant() otherwise.
class DBGridModel : public QAbstractTableModel {
public:
    DBGridModel(TCustomDBGrid& grid, QObject* parent);

    // The grid is going: the model shows nothing from now on.
    void detach() { m_grid = nullptr; }

    // Reads the dataset's fields and row count again (a reset).
    void reload();
    // Makes the rows up to `row` available to the view.
    void fetchUpTo(int row);

    int fieldCount() const { return static_cast<int>(m_fields.size()); }
    // The field of column i, or nullptr.
    TField* field(int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    // How many rows each fetch adds.
    static constexpr int Batch = 256;

private:
    TDataSet* dataSet() const;
    void fetch(int count);

    TCustomDBGrid* m_grid;
    std::vector<TField*> m_fields;
    int m_fetched = 0; // rows the view knows of
    int m_total = 0;   // rows of the dataset
};
