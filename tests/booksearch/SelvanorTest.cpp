/*
 * Drives the book search form through real mouse clicks against dBASE tables written to a
 * temporary folder, and checks the SQL text it builds, the books found and the message boxes
 * shown. The fixture prepares the folder, the table and the application; a test may then change
 * the settings file, the table or the answers of ZyqsystDouble, and calls createForm() to build
 * and show the global form. Settings and prepared answers that matter at creation must therefore
 * be written before createForm(). After that, search() fills the box and clicks a button, while
 * statement() and titles() read back what the form's query holds. The form pointer, the table name
 * and the current folder are shared by the whole process, so TearDown() puts them back for the
 * next test.
 */
#include "booksearch/Tselvanor.h"
#include "platform/controls/TApplication.h"
#include "platform/controls/TBalloonHint.h"
#include "platform/controls/TEdit.h"
#include "platform/controls/TLabel.h"
#include "platform/controls/TPanel.h"
#include "platform/controls/TRxClock.h"
#include "platform/controls/TRxDBGrid.h"
#include "platform/controls/TRxLabel.h"
#include "platform/controls/TSpeedButton.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TFloatField.h"
#include "platform/data/TQuery.h"
#include "platform/data/TStringField.h"
#include "platform/printer/TPrintDialog.h"
#include "tests/support/DbfFixture.h"
#include "tests/support/MessageBoxWatcher.h"
#include "tests/support/ZyqsystDouble.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// The cast accepts derived classes too, so a match proves kinship, not the exact class.
template <class T> bool is(TComponent* component) {
    return dynamic_cast<T*>(component) != nullptr;
}

std::string repeat(char c, std::size_t count) {
    return std::string(count, c);
}

} // namespace

class SelvanorTest : public testing::Test {
protected:
    // The current folder becomes the temporary one because the tests name the table by its bare
    // file name, "livres.dbf". The application is created last, when the answers, the folder and
    // the table are ready.
    void SetUp() override {
        ZyqsystDouble::reset();
        ZyqsystDouble::setText("QUELDIR", ShortString::fromQString(m_dir.path() + "/"));
        m_previousFolder = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        // The four rows differ on purpose: accents and an apostrophe, mixed case, a keyword only
        // in the fourth column, an author whose name begins with another's (MARTEL, MARTELLI), an
        // empty number and a literal percent sign.
        writeBooks(
            "livres.dbf",
            {
                {"ROMAN", "12", "L'ÎLE AUX MOUETTES", "MARTEL Jeanne", "MER", "OISEAUX", "", ""},
                {"BD", "7", "Le château d'Iris", "DORVAL Paul", "CHÂTEAU", "", "", "AVENTURE"},
                {"DOC", "1250", "LES VOLCANS", "MARTELLI Luc", "TERRE", "FEU", "", ""},
                {"POESIE", "", "CHANTS DU 100% MATIN", "BRUN Alix", "", "", "", ""},
            });
        m_application = std::make_unique<TApplication>();
        Application->setTitle("ZYQ_Livres");
    }

    // The current folder is restored here, before m_dir deletes its directory when the fixture is
    // destroyed. The form pointer is cleared after the application has gone, so no later test can
    // reach this test's form.
    void TearDown() override {
        m_application.reset();
        selvanor = nullptr;
        nomtable = ShortString();
        QDir::setCurrent(m_previousFolder);
    }

    // Returns the message boxes that appeared while the form was created and shown. A failed
    // activation is ignored on purpose: the checks in each test decide the result.
    std::vector<ShownMessageBox> createForm() {
        return answerMessageBoxes([] {
            Application->CreateForm(selvanor);
            selvanor->Show();
            (void)QTest::qWaitForWindowActive(selvanor->widget());
            QApplication::processEvents(); // the activation handler comes just after
        });
    }

    // The click lands at (5, 5) in the control's own coordinates, so the control must be larger
    // than that in both directions.
    std::vector<ShownMessageBox> click(TControl* control) {
        return answerMessageBoxes(
            [control] { QTest::mouseClick(control->widget(), Qt::LeftButton, {}, QPoint(5, 5)); });
    }

    // The word is set by program, not typed, and passes through the box's upper-casing. An empty
    // result means that the search ran without any message.
    std::vector<ShownMessageBox> search(TSpeedButton* button, const std::string& word) {
        selvanor->motrecherche->setText(ShortString::fromUtf8(word));
        return click(button);
    }

    // This is the text left by the latest search, and it can be read even when the query was
    // refused and is not active.
    std::string statement() const { return selvanor->Querylivre->SQL().Text(); }

    // Walks the result from its first record and leaves the query at its end. The title comes from
    // the form's own field object, which follows the current record.
    std::vector<std::string> titles() const {
        std::vector<std::string> found;
        TQuery* query = selvanor->Querylivre;
        for (query->First(); !query->Eof(); query->Next())
            found.push_back(selvanor->QuerylivreTITRE->Text().toUtf8());
        return found;
    }

    // Call it before createForm(), which is when the colours are applied. A failed ASSERT leaves
    // only this helper, not the test that called it.
    void writeSettings(const QByteArray& content) {
        QFile file(m_dir.path() + "/ZYQ2.INI");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QTemporaryDir m_dir;

private:
    QString m_previousFolder;
    std::unique_ptr<TApplication> m_application;
};

TEST_F(SelvanorTest, OwnsItsComponentsInTheirDesignOrder) {
    createForm();
    const struct {
        const char* name;
        bool (*isOfClass)(TComponent*);
    } expected[] = {
        {"RxLabel1", is<TRxLabel>},
        {"baseencours", is<TLabel>},
        {"Panel1", is<TPanel>},
        {"boutonquitter", is<TSpeedButton>},
        {"boutontitre", is<TSpeedButton>},
        {"boutonauteur", is<TSpeedButton>},
        {"boutonimprime", is<TSpeedButton>},
        {"SpeedButton1", is<TSpeedButton>},
        {"SpeedButton2", is<TSpeedButton>},
        {"Nom", is<TRxLabel>},
        {"Clock", is<TRxClock>},
        {"motrecherche", is<TEdit>},
        {"DBGrid1", is<TRxDBGrid>},
        {"DataSource1", is<TDataSource>},
        {"Querylivre", is<TQuery>},
        {"QuerylivreGENRE", is<TStringField>},
        {"QuerylivreNUMERO", is<TFloatField>},
        {"QuerylivreTITRE", is<TStringField>},
        {"QuerylivreAUTEUR", is<TStringField>},
        {"QuerylivreMOTCLE1", is<TStringField>},
        {"QuerylivreMOTCLE2", is<TStringField>},
        {"QuerylivreMOTCLE3", is<TStringField>},
        {"QuerylivreMOTCLE4", is<TStringField>},
        {"PrintDialog", is<TPrintDialog>},
        {"BalloonHint1", is<TBalloonHint>},
    };
    // This must be an ASSERT: with fewer components the loop below would ask for indexes that do
    // not exist.
    ASSERT_EQ(selvanor->ComponentCount(), 25);
    for (int i = 0; i < 25; ++i) {
        EXPECT_EQ(selvanor->Components(i)->Name(), ShortString(expected[i].name)) << i;
        EXPECT_TRUE(expected[i].isOfClass(selvanor->Components(i))) << expected[i].name;
    }
    EXPECT_EQ(selvanor->HelpContext(), 1021);
    EXPECT_EQ(selvanor->ClientWidth(), 638);
    EXPECT_EQ(selvanor->ClientHeight(), 417);
    EXPECT_EQ(selvanor->Clock->ShowMode(), scAnalog);
    // No search has run yet, so the grid has no columns; after a search it has four.
    EXPECT_EQ(selvanor->DBGrid1->FieldCount(), 0);
    EXPECT_EQ(QApplication::focusWidget(), selvanor->motrecherche->widget());
}

TEST_F(SelvanorTest, CreationCallsZyqsystAndSetsTheHelpFileLast) {
    ZyqsystDouble::setText("NOMBASE", "Catalogue du CDI");
    createForm();
    const auto calls = ZyqsystDouble::operations();
    // Only the first four calls are compared, in order; creation may make more after them.
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 4),
              (std::vector<std::string>{"VERSIONETNOM", "LECODE", "QUELDIR", "NOMBASE"}));
    EXPECT_EQ(selvanor->baseencours->Caption(), ShortString("Catalogue du CDI"));
    EXPECT_EQ(Application->HelpFile(), ShortString("zyq11.hlp"));
}

// couleur1 (0) goes to text, couleur3 (16777215, white) to the backgrounds of the box and the
// grid, and couleur4 (255, red, as the platform keeps red in the low byte) to the fixed cells,
// panel, clock and Rx labels. The maroon fonts of the two Rx labels must survive.
TEST_F(SelvanorTest, RecoloursItsNineRows) {
    writeSettings("[General]\ncouleur1=0\ncouleur3=16777215\ncouleur4=255\n");
    createForm();
    EXPECT_EQ(selvanor->motrecherche->Font().Color(), 0);
    EXPECT_EQ(selvanor->motrecherche->Color(), 16777215);
    EXPECT_EQ(selvanor->baseencours->Font().Color(), 0);
    EXPECT_EQ(selvanor->DBGrid1->Font().Color(), 0);
    EXPECT_EQ(selvanor->DBGrid1->Color(), 16777215);
    EXPECT_EQ(selvanor->DBGrid1->FixedColor(), 255);
    EXPECT_EQ(selvanor->DBGrid1->TitleFont().Color(), clBlack);
    EXPECT_EQ(selvanor->Panel1->Color(), 255);
    EXPECT_EQ(selvanor->Clock->Color(), 255);
    EXPECT_EQ(selvanor->Clock->Font().Color(), clBlack);
    EXPECT_EQ(selvanor->Nom->Color(), 255);
    EXPECT_EQ(selvanor->RxLabel1->Color(), 255);
    EXPECT_EQ(selvanor->Nom->Font().Color(), clMaroon);
    EXPECT_EQ(selvanor->RxLabel1->Font().Color(), clMaroon);
}

// The dollar sign announces a hexadecimal number and XYZ holds no such digits, so the conversion
// fails. The error ends the creation steps early: the caption is not replaced, the help file stays
// empty and the panel keeps its colour, yet the form exists and can be inspected.
TEST_F(SelvanorTest, ARefusedColourLeavesNoHelpFileAndTheDesignTexts) {
    writeSettings("[General]\ncouleur4=$XYZ\n");
    const auto boxes = createForm();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "ZYQ_Livres");
    EXPECT_EQ(boxes[0].text, "'$XYZ' n'est pas une valeur entière correcte.");
    EXPECT_EQ(selvanor->baseencours->Caption(), ShortString("baseencours"));
    EXPECT_TRUE(Application->HelpFile().isEmpty());
    EXPECT_EQ(selvanor->Panel1->Color(), 10930928);
}

TEST_F(SelvanorTest, TitleSearchLooksInTheTitleAndTheFourKeywords) {
    createForm();
    // The box itself turns every letter into a capital, accented ones included.
    EXPECT_TRUE(search(selvanor->boutontitre, "château").empty());
    EXPECT_EQ(selvanor->motrecherche->Text(), ShortString("CHÂTEAU"));
    // The two blanks after each OR belong to the expected text, and they count towards the length
    // limit tested further down.
    EXPECT_EQ(statement(), "select * from 'livres.dbf' where titre like '%CHÂTEAU%'"
                           " OR  motcle1 like '%CHÂTEAU%' OR  motcle2 like '%CHÂTEAU%'"
                           " OR  motcle3 like '%CHÂTEAU%' OR  motcle4 like '%CHÂTEAU%'");
    // The title is stored in mixed case while the statement holds capitals, and the keyword
    // CHÂTEAU matches as well.
    EXPECT_EQ(titles(), std::vector<std::string>{"Le château d'Iris"});

    search(selvanor->boutontitre, "AVENTURE"); // in the fourth keyword only
    EXPECT_EQ(titles(), std::vector<std::string>{"Le château d'Iris"});
}

// Only the apostrophe is escaped: L'ÎLE becomes L''ÎLE inside the quoted pattern. The characters %
// and _ stay wildcards, so MARTEL_ finds both "MARTEL Jeanne", through the blank, and "MARTELLI
// Luc", through the L. A leading blank is kept and takes part in the match.
TEST_F(SelvanorTest, BothSearchesPasteTheWordWithItsApostrophesDoubled) {
    createForm();
    const struct {
        std::string word;
        std::string w;
        std::vector<std::string> byTitle;
        std::vector<std::string> byAuthor;
    } cases[] = {
        {"L'ÎLE", "L''ÎLE", {"L'ÎLE AUX MOUETTES"}, {}},
        {"100%", "100%", {"CHANTS DU 100% MATIN"}, {}},
        {"MARTEL_", "MARTEL_", {}, {"L'ÎLE AUX MOUETTES", "LES VOLCANS"}}, // _ takes the blank too
        {" MOUETTES", " MOUETTES", {"L'ÎLE AUX MOUETTES"}, {}},
        {"MARTEL", "MARTEL", {}, {"L'ÎLE AUX MOUETTES", "LES VOLCANS"}},
    };
    for (const auto& c : cases) {
        search(selvanor->boutontitre, c.word);
        // Two conditions are enough here, since the test above fixes the complete statement.
        EXPECT_NE(statement().find("titre like '%" + c.w + "%' OR  motcle1 like '%" + c.w),
                  std::string::npos);
        EXPECT_EQ(titles(), c.byTitle) << c.word;
        search(selvanor->boutonauteur, c.word);
        EXPECT_EQ(statement(), "select * from 'livres.dbf' where AUTEUR like '%" + c.w + "%'");
        EXPECT_EQ(titles(), c.byAuthor) << c.word;
    }
}

TEST_F(SelvanorTest, AnEmptyBoxAsksForTheTableThenRefuses) {
    createForm();
    // Forgets the calls made during creation, so that the list below holds those of the click
    // alone.
    ZyqsystDouble::reset();
    search(selvanor->boutontitre, "");
    EXPECT_EQ(ZyqsystDouble::operations(), (std::vector<std::string>{"BASELIVR", "AFFMESSA"}));
    EXPECT_EQ(ZyqsystDouble::lastCall("AFFMESSA")->utf8Arguments(),
              (std::vector<std::string>{"Rechercher un livre", "ATTENTION recherche impossible",
                                        "Veuillez taper un mot"}));
    search(selvanor->boutonauteur, "");
    EXPECT_EQ(ZyqsystDouble::lastCall("AFFMESSA")->utf8Arguments()[2], "Veuillez tapez un mot");
    // The table name is stored with its quotes even though the search was refused, because it is
    // asked for before the word is checked.
    EXPECT_EQ(nomtable, ShortString("'livres.dbf'"));
    EXPECT_FALSE(selvanor->Querylivre->Active());
}

// With a ten-character table name the title statement has 136 fixed characters plus five times the
// word: 23 letters give 136 + 115 = 251, which fits, while 24 give 256. The author statement has
// 49 plus the word once, so 206 letters fill exactly 255.
TEST_F(SelvanorTest, StatementsAreCutAt255Characters) {
    QFile::copy("livres.dbf", "livres.dbx");
    ZyqsystDouble::setText("BASELIVR", "livres.dbx"); // 10 characters
    createForm();
    EXPECT_TRUE(search(selvanor->boutontitre, repeat('A', 23)).empty());
    EXPECT_EQ(statement().size(), 251u);

    // The one character lost is the closing apostrophe, so the last pattern is never ended and the
    // query cannot open.
    const auto refused = search(selvanor->boutontitre, repeat('A', 24));
    EXPECT_EQ(statement().size(), 255u);
    EXPECT_EQ(refused.size(), 1u);
    EXPECT_FALSE(selvanor->Querylivre->Active());

    EXPECT_TRUE(search(selvanor->boutonauteur, repeat('A', 206)).empty());
    EXPECT_EQ(statement().size(), 255u);
    EXPECT_EQ(statement().substr(253), "%'");

    // Cut right after the title condition: the search runs on the title alone.
    EXPECT_TRUE(search(selvanor->boutontitre, repeat('A', 207)).empty());
    // The part up to the end of the title condition takes 48 characters plus the word: 48 + 207 =
    // 255. Everything from the first OR onwards is lost, and what remains is a complete statement.
    EXPECT_EQ(statement().size(), 255u);
    EXPECT_TRUE(selvanor->Querylivre->Active());
}

namespace {

// The column name a cut statement ends on, or "" when it ends otherwise.
std::string trailingColumn(const std::string& statement) {
    // Trailing blanks are skipped, because a cut may fall just after the blank that follows the
    // column name.
    const std::size_t end = statement.find_last_not_of(' ') + 1;
    const std::size_t begin = statement.find_last_of(' ', end - 1) + 1;
    // The comparison is made in lower case since the author search writes AUTEUR in capitals, but
    // the name is returned as the statement spells it, which is how the error message quotes it.
    const std::string word =
        QString::fromStdString(statement.substr(begin, end - begin)).toLower().toStdString();
    for (const char* column : {"titre", "motcle1", "motcle2", "motcle3", "motcle4", "auteur"})
        if (word == column)
            return statement.substr(begin, end - begin);
    return "";
}

} // namespace

// A statement cut just after a column name must not take that column as a condition: a book
// whose keywords are numbers would be listed whatever the phrase.
TEST_F(SelvanorTest, AStatementCutOnAColumnNameIsRefusedAtEveryPhraseLength) {
    writeBooks("livres.dbf",
               {{"ROMAN", "3", "Le Dernier Train pour Valberg", "NOVAK Ida", "", "", "", "TRAIN"},
                {"HISTOIRE", "4", "LA BASTILLE", "DUPONT Marc", "1789", "1789", "1789", "1789"}});
    // A file that cannot be opened gives an empty array; the ASSERT on the first reading keeps two
    // failed readings from passing as an unchanged table.
    const auto catalogue = [] {
        QFile books("livres.dbf");
        return books.open(QIODevice::ReadOnly) ? books.readAll() : QByteArray();
    };
    const QByteArray before = catalogue();
    ASSERT_FALSE(before.isEmpty());
    createForm();
    const std::string phrase = "HISTOIRE DE LA REVOLUTION FRANCAISE DE 1789 A 1799 ";
    std::string typed;
    // The phrase has 51 characters, so five copies give exactly 255. It has no apostrophe, so
    // doubling never alters the length being tested.
    while (typed.size() < 255)
        typed += phrase;
    const struct {
        TSpeedButton* button;
        // The first keyword's name ends at 60 plus the length, so 195 cuts right after it and 194
        // after the following blank. The others are hit only with that blank: 83 + 2 × 86, 105 + 3
        // × 50 and 127 + 4 × 32 all make 255. AUTEUR ends at character 39, far from the cut.
        std::vector<std::size_t> lengths; // ending on a column name, for 'livres.dbf'
    } searches[] = {{selvanor->boutontitre, {32, 50, 86, 194, 195}}, {selvanor->boutonauteur, {}}};
    for (const auto& s : searches) {
        std::vector<std::size_t> found;
        for (std::size_t length = 1; length <= 255; ++length) {
            const auto boxes = search(s.button, typed.substr(0, length));
            const std::string column = trailingColumn(statement());
            if (column.empty())
                continue;
            found.push_back(length);
            ASSERT_EQ(boxes.size(), 1u) << length;
            EXPECT_EQ(boxes[0].text.toStdString(),
                      "Erreur de syntaxe dans la requête près de « " + column + " ».")
                << length;
            EXPECT_FALSE(selvanor->Querylivre->Active()) << length;
        }
        EXPECT_EQ(found, s.lengths);
    }
    // Compares the table byte by byte after all the searches, including those whose statement did
    // not end on a column name.
    EXPECT_EQ(catalogue(), before);
}

TEST_F(SelvanorTest, ABookTableWithoutAColumnNamesIt) {
    std::vector<DbfField> fields = bookFields();
    // Leaves seven columns for the seven values below. The author search never mentions MOTCLE4,
    // yet it is refused, because the form has a field object for that column.
    fields.pop_back(); // MOTCLE4
    writeDbf("livres.dbf", fields, {{"ROMAN", "1", "X", "Y", "", "", ""}});
    createForm();
    const auto boxes = search(selvanor->boutonauteur, "Y");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "ZYQ_Livres");
    EXPECT_NE(boxes[0].text.indexOf("MOTCLE4"), -1) << boxes[0].text.toStdString();
    EXPECT_FALSE(selvanor->Querylivre->Active());
}

TEST_F(SelvanorTest, ANumberColumnOfTextIsRefusedByName) {
    std::vector<DbfField> fields = bookFields();
    // Type C makes the column text, while the form's field object for it is a TFloatField.
    fields[1] = {"NUMERO", 'C', 8};
    writeDbf("livres.dbf", fields, {{"ROMAN", "1", "X", "Y", "", "", "", ""}});
    createForm();
    const auto boxes = search(selvanor->boutonauteur, "Y");
    ASSERT_EQ(boxes.size(), 1u);
    // The quotes are part of the text sought, so a message naming 'NUMERO' would not match.
    EXPECT_NE(boxes[0].text.indexOf("'NUM'"), -1) << boxes[0].text.toStdString();
}

TEST_F(SelvanorTest, NumbersShowInTheGeneralFormat) {
    createForm();
    search(selvanor->boutonauteur, "MARTELLI");
    EXPECT_EQ(selvanor->DBGrid1->FieldCount(), 4);
    EXPECT_EQ(selvanor->DBGrid1->FieldText(1), ShortString("1250"));
    search(selvanor->boutonauteur, "BRUN");
    // An empty number in the table shows as empty text, not as zero.
    EXPECT_TRUE(selvanor->DBGrid1->FieldText(1).isEmpty());
}

TEST_F(SelvanorTest, TheSystemMenusCloseQuitsLikeTheQuitButton) {
    createForm();
    selvanor->widget()->close();
    QApplication::processEvents();
    EXPECT_FALSE(selvanor->widget()->isVisible());
}

TEST_F(SelvanorTest, AWindowSystemCloseRequestEndsTheProgram) {
    createForm();
    // Closes the window handle instead of the widget, the way in for a request from the window
    // system. Events are not processed afterwards, so the form must be hidden and the application
    // terminated by the time the call returns.
    selvanor->widget()->windowHandle()->close();
    EXPECT_FALSE(selvanor->widget()->isVisible());
    EXPECT_TRUE(Application->Terminated());
}
