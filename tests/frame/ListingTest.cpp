/*
 * Runs listeresultat on DBF tables with a printer that writes a PDF, then reads the PDF back to
 * check heading, rows, fonts, copies and errors. A test fills a table and declares its fields,
 * sets the search text, opens the query and prints. The print dialog is modal and blocks that
 * call, so a ModalAnswer has to be alive beforehand to click its buttons from a timer. The current
 * folder, the printer and ZyqsystDouble outlive a single test, so SetUp sets the folder, the
 * output file, the copy count and the double afresh.
 */
#include "frame/Listing.h"

#include "platform/controls/TApplication.h"
#include "platform/controls/TDBGrid.h"
#include "platform/controls/TEdit.h"
#include "platform/controls/TForm.h"
#include "platform/core/Exceptions.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TFloatField.h"
#include "platform/data/TQuery.h"
#include "platform/data/TStringField.h"
#include "platform/printer/TPrintDialog.h"
#include "platform/printer/TPrinter.h"
#include "tests/printer/PdfReadBack.h"
#include "tests/support/DbfFixture.h"
#include "tests/support/ZyqsystDouble.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDate>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Lines = QStringList;

// Answers the modal windows as they come up: the print dialog is confirmed or cancelled, then
// `afterPrintDialog` runs; an error box is read and closed. A print dialog that keeps coming back
// is cancelled at its fifth showing, so that a failing test ends.
class ModalAnswer {
public:
    // Polling starts at once, so an instance has to exist before the call that opens a modal
    // window. The timer is a member and stops with it.
    explicit ModalAnswer(bool confirmPrint, std::function<void()> afterPrintDialog = {})
        : m_confirmPrint(confirmPrint), m_afterPrintDialog(std::move(afterPrintDialog)) {
        // Each window is answered from its own event loop, once this timer's turn is over.
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            // Without the second condition the same window would be answered again every 5 ms
            // until it closed. A QPointer turns null when its window is deleted, so a later window
            // that happens to get the same address still counts as new.
            if (!modal || modal == m_answered)
                return;
            m_answered = modal;
            // The window is the context object of the call, so the answer is dropped if the window
            // is deleted first.
            QTimer::singleShot(0, modal, [this, modal] { answer(modal); });
        });
        m_timer.start(5);
    }

    int printDialogs = 0;
    QStringList errorBoxes;

private:
    void answer(QWidget* modal) {
        if (auto* dialog = qobject_cast<QPrintDialog*>(modal)) {
            // The showing is counted before the choice is made: showings 1 to 4 follow
            // m_confirmPrint, and from the fifth on the answer is Cancel.
            const bool confirm = ++printDialogs < 5 && m_confirmPrint;
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            QTest::mouseClick(
                buttons->button(confirm ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel),
                Qt::LeftButton);
            // The click has been handled by now, but this still runs inside the dialog's event
            // loop, so the callback is done before the code that showed the dialog goes on.
            if (m_afterPrintDialog)
                m_afterPrintDialog();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            errorBoxes << box->text();
            box->accept();
        }
    }

    bool m_confirmPrint;
    std::function<void()> m_afterPrintDialog;
    QPointer<QWidget> m_answered;
    QTimer m_timer;
};

// A form as the programs have: the search box, the result query shown by a grid, the print
// dialog; over a documents table and a book table in the test's folder.
class ListingTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        previousFolder = QDir::currentPath();
        // The tables are written and queried by bare file names, so the current folder decides
        // which files are used.
        QDir::setCurrent(folder.path());
        ZyqsystDouble::reset();
        pdf = folder.filePath("liste.pdf");
        Printer().printToFile(pdf);
        // A test may raise the copy count on the shared printer; the page counts checked here
        // start from one copy.
        Printer().qtPrinter().setCopyCount(1);

        motrecherche = new TEdit(&form);
        motrecherche->setName("motrecherche");
        motrecherche->setParent(&form);
        Querylivre = new TQuery(&form);
        Querylivre->setName("Querylivre");
        source = new TDataSource(&form);
        source->setDataSet(Querylivre);
        DBGrid1 = new TDBGrid(&form);
        DBGrid1->setName("DBGrid1");
        DBGrid1->setParent(&form);
        DBGrid1->setBounds(0, 0, 600, 300);
        DBGrid1->setDataSource(source);
        PrintDialog = new TPrintDialog(&form);
        form.Show();
    }

    // Closes any window a failed test left open, then steps out of the temporary folder before the
    // fixture's destruction removes it.
    void TearDown() override {
        for (QWidget* window : QApplication::topLevelWidgets())
            window->close();
        QDir::setCurrent(previousFolder);
    }

    // Declares one column of Querylivre as a field object of the given class. The tests do this
    // while the query is still closed.
    template <class Field> Field* field(const char* name, int size, bool visible = true) {
        auto* field = new Field(&form);
        field->setFieldName(name);
        field->setSize(size);
        field->setVisible(visible);
        field->setDataSet(Querylivre);
        return field;
    }

    // The document search's result query over `rows` (NUMERO DOCUMENT SUJET CODEMICRO NIVEAUMIC).
    void documents(const std::vector<DbfRow>& rows) {
        // The document listing prints three of these five fields; CODEMICRO and NIVEAUMIC are
        // there to show that the others stay out.
        writeDocuments("document.dbf", rows);
        for (const auto& [name, size] : {std::pair{"NUMERO", 10},
                                         {"DOCUMENT", 5},
                                         {"SUJET", 50},
                                         {"CODEMICRO", 6},
                                         {"NIVEAUMIC", 10}})
            field<TStringField>(name, size);
        Querylivre->SQL().Add("select * from 'document.dbf'");
    }

    // 120 documents in 16-point type: a listing of several pages.
    void openLongDocumentResult() {
        // Row i prints as "i - LIV - SUJET i -", so the expected last line of the listing is "120
        // - LIV - SUJET 120 -".
        std::vector<DbfRow> rows;
        for (int i = 1; i <= 120; ++i)
            rows.push_back({std::to_string(i), "LIV", "SUJET " + std::to_string(i), "A1", "01"});
        documents(rows);
        ZyqsystDouble::setTaillePolice(16);
        motrecherche->setText("SUJET");
        Querylivre->Open();
    }

    // The book search's result query over `rows` (GENRE NUMERO TITRE AUTEUR MOTCLE1..4), the
    // keywords hidden.
    void books(const std::vector<DbfRow>& rows) {
        // With the keywords hidden, AUTEUR is the last visible field, the one the book listing
        // leaves out.
        writeBooks("livres.dbf", rows);
        field<TStringField>("GENRE", 10);
        field<TFloatField>("NUMERO", 0);
        field<TStringField>("TITRE", 100);
        field<TStringField>("AUTEUR", 30);
        for (const char* keyword : {"MOTCLE1", "MOTCLE2", "MOTCLE3", "MOTCLE4"})
            field<TStringField>(keyword, 15, false);
        Querylivre->SQL().Add("select * from 'livres.dbf'");
    }

    // Runs the listing with the print dialog confirmed (or cancelled); how often it was shown.
    // The PDF of an earlier print goes first, so the dialog has no file to ask about.
    int print(const ListingSettings& settings, bool confirm = true) {
        QFile::remove(pdf);
        // Lives until the return, which reads its count first. If listeresultat throws, the count
        // is lost and the exception goes on to the caller, as EXPECT_THROW needs.
        ModalAnswer answer(confirm);
        listeresultat(*motrecherche, *PrintDialog, *Querylivre, *DBGrid1, settings);
        return answer.printDialogs;
    }

    // Goes by the system locale rather than a fixed date pattern, so the tests hold on machines
    // with other regional settings.
    static QString heading() {
        return "Recherche effectuée le: " +
               QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    }

    // Members are destroyed in reverse order, so the form goes before the folder that holds the
    // table files.
    QTemporaryDir folder;
    QString previousFolder;
    QString pdf;
    TForm form{nullptr};
    TEdit* motrecherche = nullptr;
    TQuery* Querylivre = nullptr;
    TDataSource* source = nullptr;
    TDBGrid* DBGrid1 = nullptr;
    TPrintDialog* PrintDialog = nullptr;
};

} // namespace

TEST_F(ListingTest, DocumentsPrintTheirFirstThreeColumns) {
    // The empty DOCUMENT of row 13 must keep its place between the separators, and row 14 brings
    // an apostrophe and an accented capital.
    documents({{"12", "LIV", "EAU DOUCE", "A1", "0102"},
               {"13", "", "FEU DE FORET", "B2", "03"},
               {"14", "REV", "L'ÉCOLE", "A1", "0104"}});
    ZyqsystDouble::setText("NOMPOLICE", "Courier New");
    ZyqsystDouble::setTaillePolice(14);
    motrecherche->setText("EAU");
    Querylivre->Open();
    // A word typed after the search but not searched: the last search's rows are printed.
    motrecherche->setText("AUTRE");

    EXPECT_EQ(print(documentListing), 1);

    const Lines laidOut = PdfReadBack::lines(pdf);
    // Five lines are the heading, a blank one and three rows. fixedPitchLines is built from words,
    // so it has no entry for the blank line and returns four.
    ASSERT_EQ(laidOut.size(), 5);
    EXPECT_EQ(laidOut[1], "");
    EXPECT_EQ(PdfReadBack::fixedPitchLines(pdf),
              (Lines{heading(), "12 - LIV - EAU DOUCE -", "13 -  - FEU DE FORET -",
                     "14 - REV - L'ÉCOLE -"}));
    EXPECT_EQ(PdfReadBack::title(pdf), "Z.Y.Q. Livres");
    // The font system answers a request for Courier New with Liberation Mono. As the sole entry,
    // it also shows that no text was printed in another font.
    EXPECT_EQ(PdfReadBack::fonts(pdf), Lines{"LiberationMono"});
    // The word boxes of this font are about 1.13 times the type size high: 14-point text gives
    // 15.82, with 1.5 allowed either way.
    for (const PdfReadBack::Word& word : PdfReadBack::words(pdf))
        EXPECT_NEAR(word.height(), 14 * 1.13, 1.5) << word.text.toStdString();
    EXPECT_EQ(ZyqsystDouble::lastCall("NOMPOLICE")->utf8Arguments(),
              std::vector<std::string>{"ZYQ2.INI"});
    EXPECT_EQ(ZyqsystDouble::lastCall("TAILLEPOLICE")->utf8Arguments(),
              std::vector<std::string>{"ZYQ2.INI"});

    // The last row is left current, in the query and in the grid.
    EXPECT_EQ(Querylivre->RecNo(), 2);
    EXPECT_EQ(DBGrid1->view()->currentIndex().row(), 2);
}

TEST_F(ListingTest, BooksPrintEveryVisibleColumnButTheLastInTheFontSetOnceTheJobBegan) {
    // NUMERO is a numeric field here: left empty it must print as nothing rather than 0, and 1024
    // must come out without decimals or grouping.
    books({{"ROMAN", "7", "LES MISERABLES", "HUGO", "PARIS", "", "", ""},
           {"BD", "", "ASTERIX", "GOSCINNY", "", "", "", ""},
           {"DOC", "1024", "LA TERRE", "", "", "", "", ""}});
    ZyqsystDouble::setText("NOMPOLICE", "Courier New");
    ZyqsystDouble::setTaillePolice(11);
    // Stands for a font left over from earlier use of the printer; it must not turn up in the PDF.
    Printer().setFontName("Arial");
    motrecherche->setText("A");
    Querylivre->Open();

    EXPECT_EQ(print(bookListing), 1);

    EXPECT_EQ(PdfReadBack::fixedPitchLines(pdf),
              (Lines{heading(), "ROMAN - 7 - LES MISERABLES -", "BD -  - ASTERIX -",
                     "DOC - 1024 - LA TERRE -"}));
    // The font asked for once the job had begun holds for the heading too.
    EXPECT_EQ(PdfReadBack::fonts(pdf), Lines{"LiberationMono"});
    for (const PdfReadBack::Word& word : PdfReadBack::words(pdf))
        EXPECT_NEAR(word.height(), 11 * 1.13, 1.5) << word.text.toStdString();
    EXPECT_EQ(PdfReadBack::title(pdf), "Z.Y.Q. Livres");
    // Records are counted from 0, so 2 is the last of the three.
    EXPECT_EQ(Querylivre->RecNo(), 2);
}

TEST_F(ListingTest, FullPageGoesOnOnTheNextOne) {
    openLongDocumentResult();

    print(documentListing);

    const int pages = PdfReadBack::pages(pdf);
    ASSERT_GE(pages, 2);
    const Lines printed = PdfReadBack::fixedPitchLines(pdf);
    // One heading and 120 rows: the heading is not repeated on later pages, and no row is lost or
    // doubled at a page break.
    ASSERT_EQ(printed.size(), 121);
    EXPECT_EQ(printed.front(), heading());
    EXPECT_EQ(printed.back(), "120 - LIV - SUJET 120 -");
    EXPECT_EQ(PdfReadBack::lines(pdf, pages).back(), "120 - LIV - SUJET 120 -");
}

TEST_F(ListingTest, EachCopyLeftInTheDialogIsTheWholeListing) {
    openLongDocumentResult();
    // A print with one copy first gives the page count and the first page to compare with.
    print(documentListing);
    const int pages = PdfReadBack::pages(pdf);
    const Lines firstPage = PdfReadBack::lines(pdf, 1);
    ASSERT_GE(pages, 2);

    // The dialog shows the printer's number of copies and keeps it when confirmed.
    Printer().qtPrinter().setCopyCount(2);
    print(documentListing);

    EXPECT_EQ(Printer().qtPrinter().copyCount(), 2);
    // Copies follow one another as whole listings: if one takes 3 pages, the second copy starts on
    // page 4 and ends on page 6.
    ASSERT_EQ(PdfReadBack::pages(pdf), 2 * pages);
    EXPECT_EQ(PdfReadBack::lines(pdf, pages + 1), firstPage);
    EXPECT_EQ(PdfReadBack::lines(pdf, 2 * pages).back(), "120 - LIV - SUJET 120 -");
}

TEST_F(ListingTest, LineIsCutAt255Characters) {
    // Three full columns with their separators come to more than 300 characters. The first two
    // take 100 + 3 + 100 + 3 = 206, which leaves 49 of the third before the cut at 255.
    writeDbf("long.dbf", {{"A", 'C', 100}, {"B", 'C', 100}, {"C", 'C', 100}},
             {{std::string(100, 'A'), std::string(100, 'B'), std::string(100, 'C')}});
    for (const char* name : {"A", "B", "C"})
        field<TStringField>(name, 100);
    Querylivre->SQL().Add("select * from 'long.dbf'");
    motrecherche->setText("X");
    Querylivre->Open();

    print(documentListing);

    const QString line = QString(100, u'A') + " - " + QString(100, u'B') + " - " +
                         QString(49, u'C'); // 255 characters
    // Dropping the heading and joining the rest makes the check independent of whether and where
    // the long line was broken to fit the page.
    EXPECT_EQ(PdfReadBack::fixedPitchLines(pdf).mid(1).join(""), line);
}

TEST_F(ListingTest, NothingFoundPrintsTheHeadingAlone) {
    documents({{"12", "LIV", "EAU", "A1", "01"}});
    // Replaces the statement documents() added with one that matches no row: the query is open but
    // empty, which is not the same case as a closed query.
    Querylivre->SQL().Clear();
    Querylivre->SQL().Add("select * from 'document.dbf' where SUJET like '%FEU%'");
    motrecherche->setText("FEU");
    Querylivre->Open();

    print(documentListing);

    EXPECT_EQ(PdfReadBack::pages(pdf), 1);
    EXPECT_EQ(PdfReadBack::lines(pdf), (Lines{heading()}));
}

TEST_F(ListingTest, EmptySearchBoxIsRefusedWithTheMessage) {
    struct Case {
        const ListingSettings& settings;
        const char* title;
    };
    books({{"ROMAN", "7", "LES MISERABLES", "HUGO", "", "", "", ""}});
    Querylivre->Open(); // results on screen, but the box emptied after the search
    for (const Case& c : {Case{documentListing, "Rechercher un document"},
                          Case{bookListing, "Rechercher un livre"}}) {
        SCOPED_TRACE(c.title);
        // Clears the recorded calls, so that the checks below see those of this round alone.
        ZyqsystDouble::reset();
        motrecherche->setText("");
        EXPECT_EQ(print(c.settings), 0);
        // AFFMESSA as the sole recorded call shows that the refusal comes before the font settings
        // are asked for.
        EXPECT_EQ(ZyqsystDouble::operations(), std::vector<std::string>{"AFFMESSA"});
        EXPECT_EQ(ZyqsystDouble::lastCall("AFFMESSA")->utf8Arguments(),
                  (std::vector<std::string>{c.title, "ATTENTION impression impossible",
                                            "Veuillez effectuer une recherche"}));
        EXPECT_FALSE(QFile::exists(pdf));
    }
}

TEST_F(ListingTest, CancelledDialogPrintsNothingAndChangesNothing) {
    books({{"ROMAN", "7", "LES MISERABLES", "HUGO", "", "", "", ""}});
    Querylivre->Open();
    motrecherche->setText("ROMAN");
    // Known values for what a confirmed print would overwrite, so that a change made before the
    // dialog is answered shows up.
    Printer().setTitle("AVANT");
    Printer().setFontName("Arial");
    Printer().setFontSize(9);
    for (const ListingSettings* settings : {&documentListing, &bookListing}) {
        EXPECT_EQ(print(*settings, false), 1);
        EXPECT_TRUE(ZyqsystDouble::calls().empty());
        EXPECT_FALSE(QFile::exists(pdf));
        EXPECT_EQ(Printer().Title(), ShortString("AVANT"));
        EXPECT_EQ(Printer().FontName(), ShortString("Arial"));
        EXPECT_EQ(Printer().FontSize(), 9);
    }
}

TEST_F(ListingTest, QueryNeverOpenedPrintsTheHeadingThenRaisesTheError) {
    documents({{"12", "LIV", "EAU DOUCE", "A1", "0102"}});
    motrecherche->setText("EAU");
    for (const ListingSettings* settings : {&documentListing, &bookListing}) {
        EXPECT_THROW(print(*settings), EDatabaseError);
        // The job has begun and the heading is printed when the closed query raises its error. The
        // job must be ended all the same: the printer is free again and the PDF can be read.
        EXPECT_FALSE(Printer().Printing());
        EXPECT_EQ(PdfReadBack::lines(pdf), (Lines{heading()}));
    }

    // Through the platform's guard the error reaches the error box.
    QFile::remove(pdf);
    // print() would not do here: its ModalAnswer is local to it, and the error boxes have to be
    // read after the call.
    ModalAnswer answer(true);
    // Guard catches the exception, shows it in a modal box and returns false. The ModalAnswer
    // above closes that box; otherwise the call would wait for a user.
    EXPECT_FALSE(TApplication::Guard([this] {
        listeresultat(*motrecherche, *PrintDialog, *Querylivre, *DBGrid1, documentListing);
    }));
    EXPECT_EQ(answer.errorBoxes,
              Lines{"Querylivre : opération impossible sur un ensemble de données fermé."});

    // Once searched, the listing prints as usual.
    Querylivre->Open();
    print(documentListing);
    EXPECT_EQ(PdfReadBack::fixedPitchLines(pdf), (Lines{heading(), "12 - LIV - EAU DOUCE -"}));
}

TEST_F(ListingTest, PrinterGoneAfterTheDialogRaisesThePrinterError) {
    documents({{"12", "LIV", "EAU DOUCE", "A1", "0102"}});
    motrecherche->setText("EAU");
    Querylivre->Open();
    // The file is chosen on a removable disk, taken out once the dialog is confirmed.
    QDir(folder.path()).mkdir("cle");
    Printer().printToFile(folder.filePath("cle/liste.pdf"));
    // The callback runs between the click on OK and the start of the job, so the target folder is
    // gone when printing begins. print() takes no callback, hence the direct call below.
    ModalAnswer answer(true, [this] { QDir(folder.filePath("cle")).removeRecursively(); });
    EXPECT_THROW(listeresultat(*motrecherche, *PrintDialog, *Querylivre, *DBGrid1, documentListing),
                 EPrinter);
    EXPECT_EQ(answer.printDialogs, 1);
    EXPECT_FALSE(Printer().Printing());
    // The query still stands on its first record: the failure came before the rows were walked
    // through.
    EXPECT_EQ(Querylivre->RecNo(), 0);
}

TEST_F(ListingTest, HeadingDateFollowsTheUsersShortDateFormat) {
    // An empty table will do, since the heading is printed even when there are no rows.
    documents({});
    motrecherche->setText("EAU");
    Querylivre->Open();
    print(documentListing);
    // value(0) gives an empty string if nothing was printed, so the comparison fails instead of
    // reading past the list. On a French system the expected date is spelled out with its
    // four-digit year rather than taken from heading().
    const QString printed = PdfReadBack::lines(pdf).value(0);
    if (QLocale::system().name() == "fr_FR")
        EXPECT_EQ(printed,
                  "Recherche effectuée le: " + QDate::currentDate().toString("dd/MM/yyyy"));
    else
        EXPECT_EQ(printed, heading());
}
