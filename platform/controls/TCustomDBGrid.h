#pragma once

#include "platform/controls/TCustomGrid.h"
#include "platform/controls/TSet.h"

#include <memory>
#include <vector>

class QAbstractItemModel;
class QTableView;
class TDataSource;
class TField;
class DBGridModel;

enum TDBGridOption {
    dgEditing,
    dgAlwaysShowEditor,
    dgTitles,
    dgIndicator,
    dgColumnResize,
    dgColLines,
    dgRowLines,
    dgTabs,
    dgRowSelect,
    dgAlwaysShowSelection,
    dgConfirmDelete,
    dgCancelOnExit
};
using TDBGridOptions = TSet<TDBGridOption>;

// A grid over the dataset of a data source: one column per visible field, in field order, each
// DisplayWidth characters of the grid's font wide; a title row with the fields' display labels
// (dgTitles) in TitleFont on FixedColor; vertical lines between columns (dgColLines) and
// horizontal ones between rows (dgRowLines); a row-pointer column (dgIndicator). Cells show the
// fields' texts in Font on Color. Nothing is ever edited.
//
// The grid's current row is its dataset's current row: moving in the grid moves the dataset,
// and moving the dataset moves the grid. A closed dataset (or none) shows no column and no row.
// Every row is there at once, the scroll bar spanning them all; a row is read from the dataset
// only as it comes into view.
class TCustomDBGrid : public TCustomGrid {
public:
    ~TCustomDBGrid() override;

    TDataSource* DataSource() const;
    void setDataSource(TDataSource* dataSource);
    TDBGridOptions Options() const { return m_options; }
    void setOptions(TDBGridOptions options);
    TFont& TitleFont() { return m_titleFont; }
    const TFont& TitleFont() const { return m_titleFont; }

    // The fields shown, one per column: 0 and none while the dataset is closed.
    int FieldCount() const;
    // The field of column i, or nullptr where the grid shows none.
    TField* Fields(int i) const;
    // The Text of column i's field in the current row; empty where the grid shows no field or
    // there is no current row. Never raises.
    ShortString FieldText(int i) const;

    // The grid's model and view (tests check them).
    QAbstractItemModel* model() const;
    QTableView* view() const;

protected:
    explicit TCustomDBGrid(TComponent* owner);

    bool widgetEvent(QEvent& event) override;
    void colorChanged() override;
    void fontChanged() override;
    void fixedColorChanged() override;

private:
    class Link;
    friend class Link;
    friend class DBGridModel;

    // The dataset opened, closed or changed its rows: columns and rows are read again.
    void dataSetChanged();
    // The dataset's current row moved: the grid follows.
    void recordChanged();
    // The grid's current row moved: the dataset follows.
    void currentRowChanged(int row);
    void applyOptions();
    void applyLayout();
    void applyTitleFont();
    void applyPalette();

    std::unique_ptr<Link> m_link;
    DBGridModel* m_model;
    TDBGridOptions m_options;
    TFont m_titleFont;
    bool m_following = false; // while the grid moves to the dataset's row
};
