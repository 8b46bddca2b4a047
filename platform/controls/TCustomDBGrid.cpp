/*
 * Shows a dataset in a QTableView and keeps their current rows equal. Notices from the data source
 * come in through the Link: a changed dataset reloads the model, sets the layout and then follows
 * the record, while a moved record only moves the view's current index. In the other direction,
 * the selection model's currentChanged signal leads to MoveTo() on the dataset. m_following is set
 * while the grid itself moves the index, so that the first path does not set off the second.
 */
#include "TCustomDBGrid.h"

#include "platform/controls/ControlWidget.h"
#include "platform/controls/DBGridModel.h"
#include "platform/controls/GridCellDelegate.h"
#include "platform/controls/GridHeader.h"
#include "platform/controls/TApplication.h"
#include "platform/data/TDataLink.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>

class TCustomDBGrid::Link : public TDataLink {
public:
    // Keeps a plain reference, so the link must not outlive its grid, which owns it through
    // m_link.
    explicit Link(TCustomDBGrid& grid) : m_grid(grid) {}
    void DataSetChanged() override { m_grid.dataSetChanged(); }
    void RecordChanged() override { m_grid.recordChanged(); }

private:
    TCustomDBGrid& m_grid;
};

namespace {

// In pixels; applyOptions() fixes the vertical header to this width.
constexpr int IndicatorWidth = 11;

} // namespace

TCustomDBGrid::TCustomDBGrid(TComponent* owner)
    : TCustomGrid(owner, new ControlWidget<QTableView>()),
      m_link(std::make_unique<Link>(*this)), m_options{
                                                 dgEditing,      dgTitles,        dgIndicator,
                                                 dgColumnResize, dgColLines,      dgRowLines,
                                                 dgTabs,         dgConfirmDelete, dgCancelOnExit} {
    QTableView* table = view();
    m_model = new DBGridModel(*this, table);
    table->setHorizontalHeader(new GridHeader(*this, Qt::Horizontal, table));
    table->setVerticalHeader(new GridHeader(*this, Qt::Vertical, table));
    table->setModel(m_model);
    table->setItemDelegate(new GridCellDelegate(*this, table));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setShowGrid(false);
    table->setWordWrap(false);
    table->setCornerButtonEnabled(false);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setMinimumSectionSize(1);
    table->horizontalHeader()->setStretchLastSection(false);
    table->horizontalHeader()->setMinimumSectionSize(1);
    // setModel() creates the selection model, so the connection has to come after it. Another
    // setModel() would bring a new selection model without this connection.
    QObject::connect(table->selectionModel(), &QItemSelectionModel::currentChanged, table,
                     [this](const QModelIndex& current, const QModelIndex& previous) {
                         if (current.row() != previous.row())
                             currentRowChanged(current.row());
                         view()->viewport()->update();
                         view()->verticalHeader()->viewport()->update();
                     });
    m_titleFont.setOnChange([this] { applyTitleFont(); });
    setTabStop(true);
    setColor(clWindow);
    applyOptions();
}

TCustomDBGrid::~TCustomDBGrid() {
    m_model->detach();
    // m_link frees the link after this body has run, so it is taken off the source here, while it
    // still exists.
    if (TDataSource* source = DataSource())
        source->removeLink(m_link.get());
}

TDataSource* TCustomDBGrid::DataSource() const {
    return m_link->DataSource();
}

void TCustomDBGrid::setDataSource(TDataSource* dataSource) {
    if (dataSource == DataSource())
        return;
    if (TDataSource* old = DataSource())
        old->removeLink(m_link.get());
    if (dataSource)
        dataSource->addLink(m_link.get());
    // Called directly, so that a null source reloads the grid too, when no source is left to send
    // a notice.
    dataSetChanged();
}

void TCustomDBGrid::setOptions(TDBGridOptions options) {
    m_options = options;
    applyOptions();
}

int TCustomDBGrid::FieldCount() const {
    return DataSource() ? m_model->fieldCount() : 0;
}

TField* TCustomDBGrid::Fields(int i) const {
    return DataSource() ? m_model->field(i) : nullptr;
}

ShortString TCustomDBGrid::FieldText(int i) const {
    const TField* field = Fields(i);
    return field ? field->Text() : ShortString();
}

QAbstractItemModel* TCustomDBGrid::model() const {
    return m_model;
}

QTableView* TCustomDBGrid::view() const {
    // The cast relies on the constructor, which always gives the base a QTableView widget.
    return static_cast<QTableView*>(widget());
}

void TCustomDBGrid::dataSetChanged() {
    // The order counts: applyLayout() sizes the columns of the reloaded model, and recordChanged()
    // needs an index into it.
    m_model->reload();
    applyLayout();
    recordChanged();
    contentChanged();
}

void TCustomDBGrid::recordChanged() {
    const TDataSet* data = DataSource() ? DataSource()->DataSet() : nullptr;
    const int row = data ? data->RecNo() : -1;
    // Without a dataset, a current row or a column there is nothing to point at, and the view's
    // index is left alone.
    if (row < 0 || m_model->fieldCount() == 0)
        return;
    // Keeps the user's column. An invalid current index reports column -1, which becomes the first
    // column.
    const int column = std::max(0, view()->currentIndex().column());
    const QModelIndex index = m_model->index(row, column);
    // setCurrentIndex() emits currentChanged before it returns; without the flag,
    // currentRowChanged() would answer the dataset's own move with another one.
    m_following = true;
    view()->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    view()->scrollTo(index);
    m_following = false;
}

void TCustomDBGrid::currentRowChanged(int row) {
    // Row -1 means that the view has lost its current index, which must not move the dataset.
    if (m_following || row < 0)
        return;
    TDataSet* data = DataSource() ? DataSource()->DataSet() : nullptr;
    if (data && data->Active() && data->RecNo() != row)
        TApplication::Guard([data, row] { data->MoveTo(row); });
}

// Options with no Qt setting here, such as dgColLines and dgRowLines, get only the repaint at the
// end.
void TCustomDBGrid::applyOptions() {
    QTableView* table = view();
    table->horizontalHeader()->setVisible(m_options.contains(dgTitles));
    table->verticalHeader()->setVisible(m_options.contains(dgIndicator));
    table->verticalHeader()->setFixedWidth(IndicatorWidth);
    table->horizontalHeader()->setSectionResizeMode(
        m_options.contains(dgColumnResize) ? QHeaderView::Interactive : QHeaderView::Fixed);
    table->setTabKeyNavigation(m_options.contains(dgTabs));
    table->viewport()->update();
    table->horizontalHeader()->viewport()->update();
}

// Derives sizes from the cell font: with a line height of 13 and an average character of 6 pixels,
// rows are 16 high and a field of DisplayWidth 10 is 64 wide. It runs on each reload and font
// change, and then replaces widths set by dragging.
void TCustomDBGrid::applyLayout() {
    QTableView* table = view();
    const QFontMetrics cells(Font().toQFont());
    table->verticalHeader()->setDefaultSectionSize(cells.height() + 3);
    // A column is as wide as DisplayWidth average characters of the grid's font.
    for (int column = 0; column < m_model->fieldCount(); ++column)
        table->setColumnWidth(
            column, m_model->field(column)->DisplayWidth() * cells.averageCharWidth() + 4);
}

void TCustomDBGrid::applyTitleFont() {
    QHeaderView* titles = view()->horizontalHeader();
    const QFont font = m_titleFont.toQFont();
    titles->setFont(font);
    // The title row's height follows TitleFont, not the cell font: a line height of 13 gives 17
    // pixels.
    titles->setFixedHeight(QFontMetrics(font).height() + 4);
    titles->viewport()->update();
}

void TCustomDBGrid::applyPalette() {
    // What lies beyond the last row and column shows the grid's colour.
    QPalette palette = view()->palette();
    palette.setColor(QPalette::Base, toQColor(Color()));
    view()->setPalette(palette);
    for (QHeaderView* header : {view()->horizontalHeader(), view()->verticalHeader()}) {
        QPalette fixed = header->palette();
        fixed.setColor(QPalette::Window, toQColor(Color()));
        fixed.setColor(QPalette::Button, toQColor(Color()));
        header->setPalette(fixed);
        header->viewport()->update();
    }
    view()->viewport()->update();
}

bool TCustomDBGrid::widgetEvent(QEvent& event) {
    if (event.type() == QEvent::FocusIn || event.type() == QEvent::FocusOut)
        view()->viewport()->update(); // the highlight shows only with the focus
    // The view draws itself: the custom control's painting is not used.
    return TWinControl::widgetEvent(event);
}

void TCustomDBGrid::colorChanged() {
    TCustomGrid::colorChanged();
    applyPalette();
}

void TCustomDBGrid::fontChanged() {
    TCustomGrid::fontChanged();
    applyLayout();
    // The titles keep TitleFont, which is applied again here rather than replaced by the new cell
    // font.
    applyTitleFont();
}

void TCustomDBGrid::fixedColorChanged() {
    TCustomGrid::fixedColorChanged();
    // The headers are widgets of their own, each with a viewport to repaint.
    view()->horizontalHeader()->viewport()->update();
    view()->verticalHeader()->viewport()->update();
}
