// The data grids over real datasets on a small catalogue written by the test.
#include "GuiTest.h"
#include "platform/controls/TRxDBGrid.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TQuery.h"
#include "platform/data/TStringField.h"
#include "tests/support/DbfFixture.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <set>

namespace {

// These 52 characters are cut to their first 50 in the first row, ending in "MOYEN A", which fills
// the SUJET field's size of 50 exactly.
const std::string LongSubject =
    "HISTOIRE DES SCIENCES ET DES TECHNIQUES AU MOYEN AGE"; // 50 and more
// Must stay well above 60: the reading test treats rows 0 to 29 as the first screen and the last
// 30 as the last one, and needs rows between them.
constexpr int ManyRows = 310;

// A text field that notes each row whose text is read.
class ReadRowsField : public TStringField {
public:
    using TStringField::TStringField;
    // Mutable because the override that fills it is const. The set is ordered and holds a row once
    // however often it is painted, so its last element is the highest row read and a range of it
    // counts distinct rows.
    mutable std::set<std::size_t> rowsRead;

protected:
    // Notes the row, then hands over to the base class, so the grid shows the same text as with a
    // plain field.
    ShortString cellText(const dbase::ResultSet& rows, std::size_t row, int column) const override {
        rowsRead.insert(row);
        return TStringField::cellText(rows, row, column);
    }
};

class DBGridTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        previousFolder = QDir::currentPath();
        // The queries name their tables without a path, so the current folder has to be the
        // temporary one before any of them opens.
        QDir::setCurrent(folder.path());
        std::vector<DbfRow> rows = {{"1", "A", LongSubject.substr(0, 50), "100", "1020304050"},
                                    {"2", "B", "CHIMIE", "200", "20"},
                                    {"3", "C", "ÉCOLOGIE", "300", "30"}};
        writeDocuments(folder.filePath("docs.dbf"), rows);
        std::vector<DbfRow> many;
        // NUMERO and the number in SUJET both equal the zero-based row, so a text tells which row
        // it came from: the last one reads "SUJET 309".
        for (int i = 0; i < ManyRows; ++i)
            many.push_back({std::to_string(i), "X", "SUJET " + std::to_string(i), "1", "1"});
        writeDocuments(folder.filePath("many.dbf"), many);

        query = new TQuery(form.get());
        query->setName("Querylivre");
        query->SQL().Add("select * from 'docs.dbf'");
        // Four fields are declared, and the last is hidden, so the grid counts three columns.
        // SUJET gets no label and is titled by its field name.
        addField("NUMERO", 10, "Num", 6);
        addField("DOCUMENT", 5, "DOC", 5);
        subject = addField<ReadRowsField>("SUJET", 50, nullptr, 25);
        addField("CODEMICRO", 6, nullptr, 3, false);
        source = new TDataSource(form.get());
        source->setDataSet(query);
        grid = add<TRxDBGrid>("DBGrid1", 8, 8, 380, 200);
        arial(grid->Font(), clMaroon, -11);
        arial(grid->TitleFont(), clBlack, -11);
        grid->setOptions({dgTitles, dgConfirmDelete, dgCancelOnExit});
        grid->setColor(clWhite);
        // 10930928 is hexadecimal A6CAF0 with red in the low byte: red 240, green 202, blue 166,
        // the colour the painting test looks for.
        grid->setFixedColor(10930928);
        // The query is still closed here, so each test chooses when its rows arrive.
        grid->setDataSource(source);
    }
    void TearDown() override {
        GuiTest::TearDown();
        // The temporary folder is deleted with the fixture, after this step, so the process has
        // already left it by then.
        QDir::setCurrent(previousFolder);
    }
    // Returns the concrete field type, which lets the fixture keep the recording field and read
    // its rows. A null label leaves the title untouched.
    template <class Field = TStringField>
    Field* addField(const char* name, int size, const char* label, int width, bool visible = true) {
        auto* field = new Field(form.get());
        field->setFieldName(name);
        field->setSize(size);
        if (label)
            field->setDisplayLabel(label);
        field->setDisplayWidth(width);
        field->setVisible(visible);
        field->setDataSet(query);
        return field;
    }
    // Clear comes before Add because Add appends to the statement already there. It also serves
    // for a query that was never opened.
    void reopen(const char* statement) {
        query->Close();
        query->SQL().Clear();
        query->SQL().Add(statement);
        query->Open();
    }
    // The columns as the grid shows them: their titles.
    std::vector<std::string> titles() const {
        std::vector<std::string> shown;
        for (int i = 0; i < grid->model()->columnCount(); ++i)
            shown.push_back(grid->model()->headerData(i, Qt::Horizontal).toString().toStdString());
        return shown;
    }
    // Asks for four columns, one more than are visible, so the final empty piece checks an index
    // past the end. With nothing to show the result is four bars.
    std::string texts() const {
        std::string all;
        for (int i = 0; i < 4; ++i)
            all += grid->FieldText(i).toUtf8() + "|";
        return all;
    }
    // Gives -1 when the view has no current cell.
    int currentRow() const { return grid->view()->currentIndex().row(); }

    QTemporaryDir folder;
    QString previousFolder;
    // The query, the source and the fields are created with the form as owner, so the fixture
    // deletes none of them.
    TQuery* query;
    TDataSource* source;
    TRxDBGrid* grid;
    ReadRowsField* subject;
};

} // namespace

TEST_F(DBGridTest, AClosedDatasetShowsNoColumnAndNoRow) {
    // Checks the model at each change it signals and aborts the run on an inconsistency; it is set
    // up before the first opening so that it sees the columns come and go.
    QAbstractItemModelTester tester(grid->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(grid->FieldCount(), 0);
    EXPECT_EQ(grid->Fields(0), nullptr);
    EXPECT_EQ(texts(), "||||");
    EXPECT_EQ(grid->model()->rowCount(), 0);
    EXPECT_EQ(grid->model()->columnCount(), 0);

    query->Open();
    query->Close();
    EXPECT_EQ(grid->FieldCount(), 0);
    EXPECT_EQ(grid->model()->columnCount(), 0);

    // Once detached, the grid must ignore the dataset's next opening.
    grid->setDataSource(nullptr);
    query->Open();
    EXPECT_EQ(grid->FieldCount(), 0);
    EXPECT_EQ(texts(), "||||");
}

TEST_F(DBGridTest, OneColumnPerVisibleFieldTitledByItsLabel) {
    QAbstractItemModelTester tester(grid->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    query->Open();
    EXPECT_EQ(grid->FieldCount(), 3);
    EXPECT_EQ(grid->Fields(2)->FieldName(), "SUJET");
    EXPECT_EQ(grid->Fields(3), nullptr);
    EXPECT_EQ(titles(), (std::vector<std::string>{"Num", "DOC", "SUJET"}));
    EXPECT_EQ(grid->model()->rowCount(), 3);
    EXPECT_EQ(grid->model()->index(2, 2).data().toString(), QString::fromUtf8("ÉCOLOGIE"));
    EXPECT_EQ(grid->model()->index(0, 0).data(Qt::DecorationRole), QVariant());
    EXPECT_FALSE(grid->model()->flags(grid->model()->index(0, 0)) & Qt::ItemIsEditable);

    // The whole text of the current row, whatever the column's width; nothing past the fields.
    EXPECT_EQ(texts(), "1|A|" + LongSubject.substr(0, 50) + "||");

    // A column is its display width times the average character of the grid's font, plus 4 pixels:
    // at 7 pixels a character, width 6 gives 46 and width 25 gives 179.
    const int average = QFontMetrics(grid->Font().toQFont()).averageCharWidth();
    EXPECT_EQ(grid->view()->columnWidth(0), 6 * average + 4);
    EXPECT_EQ(grid->view()->columnWidth(2), 25 * average + 4);
    EXPECT_FALSE(grid->view()->horizontalHeader()->isHidden());
    EXPECT_TRUE(grid->view()->verticalHeader()->isHidden()); // no indicator column

    grid->setOptions({});
    EXPECT_TRUE(grid->view()->horizontalHeader()->isHidden());
}

TEST_F(DBGridTest, AnEmptyResultShowsItsColumnsAndReadsEmpty) {
    QAbstractItemModelTester tester(grid->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Columns come from the fields and not from the rows, so three remain although nothing
    // matches.
    reopen("select * from 'docs.dbf' where SUJET = 'RIEN'");
    EXPECT_EQ(grid->FieldCount(), 3);
    EXPECT_EQ(grid->model()->rowCount(), 0);
    EXPECT_EQ(texts(), "||||");
}

TEST_F(DBGridTest, TheGridAndItsDatasetFollowEachOthersCurrentRow) {
    QAbstractItemModelTester tester(grid->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    query->Open();
    showForm();
    EXPECT_EQ(currentRow(), 0);

    query->MoveTo(2);
    EXPECT_EQ(currentRow(), 2);
    EXPECT_EQ(grid->FieldText(2), ShortString::fromUtf8("ÉCOLOGIE"));

    QTableView* view = grid->view();
    // Mouse events go to the viewport, whose coordinates visualRect uses, while keys go to the
    // view itself.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(grid->model()->index(1, 1)).center());
    EXPECT_EQ(query->RecNo(), 1);
    EXPECT_EQ(grid->FieldText(2), "CHIMIE");

    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(query->RecNo(), 2);
    QTest::keyClick(view, Qt::Key_Up);
    QTest::keyClick(view, Qt::Key_Up);
    EXPECT_EQ(query->RecNo(), 0);

    query->Next();
    EXPECT_EQ(currentRow(), 1);
    // The dataset stands on row 1 beforehand and the new result has just row 0, so a position kept
    // from the old result would be out of range.
    reopen("select * from 'docs.dbf' where NUMERO = '3'");
    EXPECT_EQ(grid->model()->rowCount(), 1);
    EXPECT_EQ(currentRow(), 0);
    EXPECT_EQ(grid->FieldText(0), "3");
}

// The whole result is there at once: the scroll bar spans it, and Ctrl+End, Page Down and the
// scroll bar reach its last row, the dataset following. A row's text is read only once the row
// comes into view.
TEST_F(DBGridTest, EveryRowIsReachableAndRowsAreReadAsTheyComeIntoView) {
    QAbstractItemModelTester tester(grid->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    reopen("select * from 'many.dbf'");
    showForm();
    QTableView* view = grid->view();
    QScrollBar* bar = view->verticalScrollBar();
    // Whole rows that fit; with 10 of them the scroll bar's maximum would be 300, as it moves by
    // rows.
    const int shownRows = view->viewport()->height() / view->rowHeight(0);
    ASSERT_LT(shownRows, 30);
    EXPECT_EQ(grid->model()->rowCount(), ManyRows);
    EXPECT_EQ(bar->maximum(), ManyRows - shownRows);
    EXPECT_LT(*subject->rowsRead.rbegin(), 30u);

    QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(currentRow(), ManyRows - 1);
    EXPECT_EQ(query->RecNo(), ManyRows - 1);
    EXPECT_EQ(grid->FieldText(2), "SUJET 309");
    // Counts the distinct rows read from 30 up to 279. Jumping to the end must not read what it
    // passes over.
    const auto middle = std::distance(subject->rowsRead.lower_bound(30),
                                      subject->rowsRead.lower_bound(ManyRows - 30u));
    EXPECT_EQ(middle, 0) << "rows read between the first and the last screen";

    QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(query->RecNo(), 0);
    // The limit of 100 presses stops the loop if the selection gets stuck, and the check after it
    // then fails.
    for (int press = 0; press < 100 && query->RecNo() < ManyRows - 1; ++press)
        QTest::keyClick(view, Qt::Key_PageDown);
    EXPECT_EQ(query->RecNo(), ManyRows - 1);

    // The view is already at the bottom, so it goes to the top first to make the second move a
    // real one.
    bar->setValue(0);
    bar->setValue(bar->maximum());
    EXPECT_EQ(view->rowAt(view->viewport()->height() - 1), ManyRows - 1);
}

TEST_F(DBGridTest, TitlesOnTheFixedColourCellsOnTheGridsColourLinesAsAsked) {
    query->Open();
    grid->TitleFont().setColor(clRed);
    showForm();
    QImage shown = look(*grid);
    const QRect title = grid->view()->horizontalHeader()->geometry();
    EXPECT_EQ(shown.pixelColor(title.left() + 1, title.top() + 1), QColor(240, 202, 166));
    // The title background also has a red above 200, but its green of 202 keeps it out of the
    // count, leaving the pixels of the red lettering.
    int red = 0;
    for (int y = title.top(); y <= title.bottom(); ++y)
        for (int x = title.left(); x < title.left() + grid->view()->columnWidth(0); ++x)
            red += shown.pixelColor(x, y).red() > 200 && shown.pixelColor(x, y).green() < 120;
    EXPECT_GT(red, 5);

    // Without lines the cells run into each other; dgColLines draws a line after each column.
    const QModelIndex second = grid->model()->index(1, 0);
    // The last pixel column of the cell, moved from viewport to grid coordinates to match the
    // image. Both images are sampled at this same point.
    const QPoint cellEnd = grid->view()->viewport()->mapTo(
        grid->widget(), grid->view()->visualRect(second).topRight() + QPoint(0, 2));
    EXPECT_EQ(shown.pixelColor(cellEnd), QColor(255, 255, 255));
    grid->setOptions({dgTitles, dgColLines});
    shown = look(*grid);
    EXPECT_NE(shown.pixelColor(cellEnd), QColor(255, 255, 255));
}
