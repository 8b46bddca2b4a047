/*
 * Presents the grid's dataset to Qt's views from a snapshot of its visible fields and row count.
 * reload() takes that snapshot, and until the next one the counts stay as they were, even if the
 * dataset changes. Cell texts and titles are not stored: data() and headerData() go through
 * field() and ask the field each time.
 */
#include "DBGridModel.h"

#include "platform/controls/TCustomDBGrid.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"

#include <algorithm>

DBGridModel::DBGridModel(TCustomDBGrid& grid, QObject* parent)
    : QAbstractTableModel(parent), m_grid(&grid) {}

// Looked up anew on each call, so a detached grid, or one without a data source, gives nullptr.
TDataSet* DBGridModel::dataSet() const {
    if (!m_grid || !m_grid->DataSource())
        return nullptr;
    return m_grid->DataSource()->DataSet();
}

void DBGridModel::reload() {
    // The fields and the row count change together between begin and end, so views drop their old
    // indexes and never see one without the other.
    beginResetModel();
    m_fields.clear();
    m_rows = 0;
    if (TDataSet* data = dataSet(); data && data->Active()) {
        // Hidden fields are skipped, so columns and field numbers can differ: with the second of
        // three fields hidden, column 1 is field 2.
        for (int i = 0; i < data->FieldCount(); ++i)
            if (TField* field = data->Fields(i); field && field->Visible())
                m_fields.push_back(field);
        m_rows = std::max(0, data->RecordCount());
    }
    endResetModel();
}

TField* DBGridModel::field(int column) const {
    // The dataset test keeps the stored pointers from being handed out once the grid is detached
    // or has no dataset.
    if (column < 0 || column >= fieldCount() || !dataSet())
        return nullptr;
    return m_fields[static_cast<std::size_t>(column)];
}

int DBGridModel::rowCount(const QModelIndex& parent) const {
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : m_rows;
}

int DBGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : fieldCount();
}

QVariant DBGridModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const TField* shown = field(index.column());
    if (!shown)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return shown->TextAt(index.row()).toQString();
    case Qt::TextAlignmentRole: {
        const int horizontal = shown->Alignment() == taCenter         ? Qt::AlignHCenter
                               : shown->Alignment() == taRightJustify ? Qt::AlignRight
                                                                      : Qt::AlignLeft;
        return QVariant::fromValue<int>(horizontal | Qt::AlignVCenter);
    }
    default:
        return {};
    }
}

QVariant DBGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    const TField* shown = field(section);
    return shown ? QVariant(shown->DisplayLabel().toQString()) : QVariant();
}

Qt::ItemFlags DBGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}
