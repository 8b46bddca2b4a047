/*
 * Checks the three ways to search: a typed word, the theme of a document or descriptor, and a word
 * selected in one of the grids. Each test sets a current row or a text, clicks a button, then
 * compares the SQL statement left in Querylivre or Qdescript, the rows listed and the message
 * boxes or AFFMESSA calls. Exact statements matter because they are pasted together from text,
 * with apostrophes doubled and a limit of 255 characters. A typed search fills Querylivre first
 * and then Qdescript from the first document's code; theme and word searches start from those
 * rows, so most tests call search before anything else.
 */
#include "QuarmelFixture.h"
#include "platform/controls/TBitBtn.h"
#include "platform/controls/TDBGrid.h"
#include "platform/controls/TEdit.h"
#include "platform/controls/TLEDRadioButton.h"
#include "platform/controls/TRxDBGrid.h"
#include "platform/data/TQuery.h"
#include "platform/data/TStringField.h"
#include "platform/data/TTable.h"
#include "tests/support/DbfFixture.h"

#include <QDir>
#include <QFile>

namespace {

// Gives the statement as it was last set, whether or not the query could be opened with it; tests
// of failed searches rely on that.
std::string statement(const TQuery* query) {
    return query->SQL().Text();
}

// Column 0 of the grid on every row of its dataset, leaving the first row current.
std::vector<std::string> column(TDBGrid* grid, int index = 0) {
    // FieldText reads the current row only, so the list is gathered by moving the dataset itself.
    // A caller that has chosen a row with MoveTo loses it here. A grid without fields, as after a
    // failed search, gives an empty list.
    std::vector<std::string> texts;
    TDataSet* dataSet = grid->Fields(index) ? grid->Fields(index)->DataSet() : nullptr;
    if (!dataSet)
        return texts;
    for (dataSet->First(); !dataSet->Eof(); dataSet->Next())
        texts.push_back(grid->FieldText(index).toUtf8());
    dataSet->First();
    return texts;
}

std::string repeat(char c, std::size_t count) {
    return std::string(count, c);
}

} // namespace

// Starts each test with the small catalogue written and the form shown, but no search made. The
// folder comes first, then the tables, then the form.
class TypedWordSearch : public QuarmelTest {
protected:
    void SetUp() override {
        QuarmelTest::SetUp();
        writeCatalogue();
        createForm();
    }
    // Sets the text of the box directly instead of typing it, then clicks the search button; the
    // boxes shown on the way are returned, so an empty result means that nothing was reported.
    std::vector<ShownMessageBox> search(const std::string& word) {
        Quarmel->motrecherche->setText(ShortString::fromUtf8(word));
        return click(Quarmel->Recherchemot);
    }
};

TEST_F(TypedWordSearch, ListsTheDocumentsThenTheDescriptorsOfTheFirstOnesCode) {
    // Typed in lower case on purpose: the box turns it into EAU, which is what the statement and
    // motrequete hold.
    typeWord("eau");
    EXPECT_TRUE(click(Quarmel->Recherchemot).empty());
    EXPECT_EQ(statement(Quarmel->Querylivre),
              "select * from'document.dbf' where sujet like '%EAU%'");
    // "Eau et santé" is found by the pattern %EAU%, so the comparison ignores case.
    EXPECT_EQ(
        column(Quarmel->DBGrid1, 2),
        (std::vector<std::string>{"L'EAU DANS LE MONDE", "LA POLLUTION DE L'EAU", "Eau et santé"}));
    // Rows are numbered from 0. The first document's code, SCI, is the one that selects the
    // descriptors.
    EXPECT_EQ(Quarmel->Querylivre->RecNo(), 0);
    EXPECT_EQ(statement(Quarmel->Qdescript),
              "select * from 'descript.dbf' where CODEMICRO like 'SCI%'");
    EXPECT_EQ(column(Quarmel->DBdescripteur), (std::vector<std::string>{"HYDROLOGIE", "GÉOLOGIE"}));
    // The four globals outlive the search: requete ends with the descriptors' statement, the last
    // one built, and nomtable includes its apostrophes. debutrequete has no blank at its end,
    // hence "from'document.dbf'" in the typed search.
    EXPECT_EQ(requete, ShortString("select * from 'descript.dbf' where CODEMICRO like 'SCI%'"));
    EXPECT_EQ(debutrequete, ShortString("select * from"));
    EXPECT_EQ(nomtable, ShortString("'document.dbf'"));
    EXPECT_EQ(motrequete, ShortString("EAU"));
    EXPECT_EQ(Quarmel->motrecherche->Text(), ShortString("EAU"));
}

TEST_F(TypedWordSearch, PastesTheWordWithOnlyItsApostrophesDoubled) {
    // The counts show how a word is read. É finds all six documents, LES VOLCANS among them, so
    // accents are ignored. The % and _ of "%VOLC_N%" keep their meaning as wildcards, blanks are
    // neither trimmed nor refused, and the colon of "A:B" does not start a query parameter.
    const struct {
        std::string word;
        std::string pattern;
        std::size_t documents;
    } cases[] = {
        {"L'EAU", "%L''EAU%", 2},      {"'", "%''%", 2},      {"É", "%É%", 6},
        {"%VOLC_N%", "%%VOLC_N%%", 1}, {" DE ", "% DE %", 1}, {"   ", "%   %", 0},
        {"A:B", "%A:B%", 0},           {"ZZZ", "%ZZZ%", 0},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(search(c.word).empty()) << c.word;
        EXPECT_EQ(statement(Quarmel->Querylivre),
                  "select * from'document.dbf' where sujet like '" + c.pattern + "'");
        EXPECT_EQ(Quarmel->Querylivre->RecordCount(), static_cast<int>(c.documents)) << c.word;
    }
}

// With no first document the code is empty, so the pattern shrinks to a lone '%' and matches all
// four descriptors.
TEST_F(TypedWordSearch, WithNoDocumentFoundEveryDescriptorIsListed) {
    search("ZZZ");
    EXPECT_EQ(Quarmel->Querylivre->RecordCount(), 0);
    EXPECT_EQ(statement(Quarmel->Qdescript),
              "select * from 'descript.dbf' where CODEMICRO like '%'");
    EXPECT_EQ(Quarmel->Qdescript->RecordCount(), 4);
}

TEST_F(TypedWordSearch, AnEmptyBoxShowsTheMessageAndChangesNothing) {
    search("VOLCANS");
    const std::string before = statement(Quarmel->Querylivre);
    // Forgets the calls of the first search, so that the list below shows AFFMESSA alone: the
    // empty word is refused before BASEDOC is asked for.
    ZyqsystDouble::reset();
    search("");
    EXPECT_EQ(ZyqsystDouble::operations(), std::vector<std::string>{"AFFMESSA"});
    EXPECT_EQ(ZyqsystDouble::lastCall("AFFMESSA")->utf8Arguments(),
              (std::vector<std::string>{"Rechercher un document", "ATTENTION recherche impossible",
                                        "Veuillez taper un mot"}));
    EXPECT_EQ(statement(Quarmel->Querylivre), before);
    EXPECT_EQ(Quarmel->Querylivre->RecordCount(), 1);
    // motrequete has already taken the empty text, although the statement and the rows are still
    // those of VOLCANS.
    EXPECT_TRUE(motrequete.isEmpty());
}

TEST_F(TypedWordSearch, CutsTheStatementAt255Characters) {
    // 37 fixed characters with the apostrophes: "document.dbf" (12) and a word of 206 fit.
    search(repeat('E', 206));
    EXPECT_EQ(statement(Quarmel->Querylivre).size(), 255u);
    EXPECT_TRUE(Quarmel->Querylivre->Active());

    // One more letter makes 256 characters. The cut drops the closing apostrophe, the text ends in
    // "EE%" and the query cannot be opened.
    const auto boxes = search(repeat('E', 207));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Z.Y.Q. Doc");
    const std::string cut = statement(Quarmel->Querylivre);
    EXPECT_EQ(cut.size(), 255u);
    EXPECT_EQ(cut.substr(cut.size() - 3), "EE%");
    EXPECT_FALSE(Quarmel->Querylivre->Active());

    // A cut right after the first apostrophe of a doubled pair leaves a complete statement whose
    // pattern has no closing percent sign.
    EXPECT_TRUE(search(repeat('E', 207) + "'X").empty());
    const std::string complete = statement(Quarmel->Querylivre);
    EXPECT_EQ(complete.size(), 255u);
    EXPECT_EQ(complete.substr(complete.size() - 3), "EE'");
    EXPECT_TRUE(Quarmel->Querylivre->Active());
}

TEST_F(TypedWordSearch, TakesTheTableNameFromZyqsystAtEachSearch) {
    QDir().mkdir(path("ancien"));
    writeDocuments(path("ancien/document.dbf"), {{"A1", "LIV", "L'EAU AUTREFOIS", "HIS", "0201"}});
    // Set after the form was created, so a name kept from creation would miss it. The name may
    // include a folder, relative to the catalogue's.
    ZyqsystDouble::setText("BASEDOC", "ancien/document.dbf");
    search("EAU");
    EXPECT_EQ(statement(Quarmel->Querylivre),
              "select * from'ancien/document.dbf' where sujet like '%EAU%'");
    EXPECT_EQ(column(Quarmel->DBGrid1, 2), std::vector<std::string>{"L'EAU AUTREFOIS"});
    EXPECT_EQ(column(Quarmel->DBdescripteur), std::vector<std::string>{"HISTOIRE MODERNE"});
}

// The documents are opened first, and a failure there ends the search: the descriptors of the
// search for EAU stay, while the document grid is emptied and Querylivre keeps the statement that
// failed.
TEST_F(TypedWordSearch, AMissingDocumentsTableLeavesTheDescriptorsAsTheyWere) {
    search("EAU");
    ZyqsystDouble::setText("BASEDOC", "absent.dbf");
    const auto boxes = search("VOLCANS");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Z.Y.Q. Doc");
    EXPECT_EQ(boxes[0].text, "Table introuvable : 'absent.dbf'.");
    EXPECT_FALSE(Quarmel->Querylivre->Active());
    EXPECT_EQ(Quarmel->DBGrid1->FieldCount(), 0);
    EXPECT_EQ(column(Quarmel->DBdescripteur), (std::vector<std::string>{"HYDROLOGIE", "GÉOLOGIE"}));
    EXPECT_EQ(statement(Quarmel->Querylivre),
              "select * from'absent.dbf' where sujet like '%VOLCANS%'");
}

// The opposite case: the documents are already open when the descriptors fail, so they stay listed
// with the first one current.
TEST_F(TypedWordSearch, AMissingDescriptorTableLeavesTheDocumentsListed) {
    QFile::remove(path("descript.dbf"));
    const auto boxes = search("EAU");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Table introuvable : 'descript.dbf'.");
    EXPECT_EQ(Quarmel->Querylivre->RecordCount(), 3);
    EXPECT_EQ(Quarmel->Querylivre->RecNo(), 0);
    EXPECT_FALSE(Quarmel->Qdescript->Active());
    EXPECT_EQ(Quarmel->DBdescripteur->FieldCount(), 0);
}

// NUMERO is written 12 wide here, and the message must name the field by its display label, 'Num',
// rather than by its column name.
TEST_F(TypedWordSearch, AColumnOfTheWrongWidthIsNamedByItsLabel) {
    writeDbf(path("document.dbf"),
             {{"NUMERO", 'C', 12},
              {"DOCUMENT", 'C', 5},
              {"SUJET", 'C', 50},
              {"CODEMICRO", 'C', 6},
              {"NIVEAUMIC", 'C', 10}},
             {{"D1", "LIV", "L'EAU", "SCI", "01"}});
    const auto boxes = search("EAU");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.indexOf("'Num'"), -1) << boxes[0].text.toStdString();
    EXPECT_FALSE(Quarmel->Querylivre->Active());
}

TEST_F(TypedWordSearch, FindsTheSameListsTwice) {
    search("EAU");
    const auto first = column(Quarmel->DBGrid1, 0);
    search("EAU");
    EXPECT_EQ(column(Quarmel->DBGrid1, 0), first);
}

// Searches by CODEMICRO and by the start of NIVEAUMIC, taken from the current document with
// BitBtn3 or from the current descriptor with BitBtn6. The checked Theme button decides how much
// of the level counts.
class ThemeSearch : public TypedWordSearch {};

TEST_F(ThemeSearch, BeforeAnySearchTheDocumentButtonRefusesAndTheDescriptorButtonListsAll) {
    click(Quarmel->BitBtn3);
    EXPECT_EQ(
        ZyqsystDouble::lastCall("AFFMESSA")->utf8Arguments(),
        (std::vector<std::string>{"ZYQ11-Rechercher un document", "ERREUR - RECHERCHE IMPOSSIBLE",
                                  "Ce document n'a pas de code."}));
    EXPECT_FALSE(Quarmel->Querylivre->Active());
    // The depth is set even though the search was refused: Theme1, checked from the start, gives
    // 6.
    EXPECT_EQ(profondeur, 6);

    // The descriptor button does not refuse a missing row: code and level are empty, both patterns
    // become '%', and all six documents and four descriptors are listed.
    click(Quarmel->BitBtn6);
    EXPECT_EQ(statement(Quarmel->Querylivre),
              "select * from 'document.dbf' where CODEMICRO like '%'and NIVEAUMIC like'%'");
    EXPECT_EQ(Quarmel->Querylivre->RecordCount(), 6);
    EXPECT_EQ(Quarmel->Qdescript->RecordCount(), 4);
}

TEST_F(ThemeSearch, EachDepthMatchesItsPrefixOfTheLevel) {
    // Theme1, Theme2 and Theme3 keep six, four and two characters of the level 010101. Each
    // shorter prefix takes in more documents: one, two, then three. The buttons are held as member
    // pointers, to be applied to the form inside the loop.
    const struct {
        TLEDRadioButton* TQuarmel::*button;
        const char* level;
        int documents;
    } cases[] = {
        {&TQuarmel::Theme1, "010101", 1},
        {&TQuarmel::Theme2, "0101", 2},
        {&TQuarmel::Theme3, "01", 3},
    };
    for (const auto& c : cases) {
        // Searched again in every round, because the theme search replaces the document list and
        // with it the current document the next round has to start from.
        search("L'EAU DANS");
        click(Quarmel->*c.button);
        click(Quarmel->BitBtn3);
        EXPECT_EQ(statement(Quarmel->Querylivre),
                  std::string("select * from 'document.dbf' where CODEMICRO like 'SCI%'and "
                              "NIVEAUMIC like'") +
                      c.level + "%'");
        EXPECT_EQ(Quarmel->Querylivre->RecordCount(), c.documents) << c.level;
        EXPECT_EQ(statement(Quarmel->Qdescript),
                  "select * from 'descript.dbf' where CODEMICRO like 'SCI%'");
    }
}

TEST_F(ThemeSearch, TheDescriptorButtonSearchesTheCurrentDescriptorsTheme) {
    search("VOLCANS");
    // The second row, counted from 0. With Theme2 its level 010201 is cut to 0102.
    Quarmel->Qdescript->MoveTo(1); // GÉOLOGIE, SCI 010201
    click(Quarmel->Theme2);
    click(Quarmel->BitBtn6);
    EXPECT_EQ(statement(Quarmel->Querylivre),
              "select * from 'document.dbf' where CODEMICRO like 'SCI%'and NIVEAUMIC like'0102%'");
    EXPECT_EQ(column(Quarmel->DBGrid1, 2), std::vector<std::string>{"LES VOLCANS"});
    // The descriptors are searched again by the same code after the documents, so requete ends
    // with their statement here too.
    EXPECT_EQ(requete, ShortString("select * from 'descript.dbf' where CODEMICRO like 'SCI%'"));
}

TEST_F(ThemeSearch, ADocumentWithoutALevelHasNoTheme) {
    search("MARÉES"); // SCI, level "02": whole under every depth, but present
    click(Quarmel->BitBtn3);
    EXPECT_EQ(Quarmel->Querylivre->RecordCount(), 1);
    // The same table with an empty level. The code SCI is still there, yet the button refuses with
    // the message about a missing code, and the statement of the typed search stays.
    writeDocuments(path("document.dbf"), {{"D9", "LIV", "SANS NIVEAU", "SCI", ""}});
    search("SANS");
    click(Quarmel->BitBtn3);
    EXPECT_EQ(ZyqsystDouble::lastCall("AFFMESSA")->utf8Arguments()[2],
              "Ce document n'a pas de code.");
    EXPECT_EQ(statement(Quarmel->Querylivre),
              "select * from'document.dbf' where sujet like '%SANS%'");
}

TEST_F(ThemeSearch, ALongTableNameCutsTheDocumentStatement) {
    // 62 fixed characters, a code and a level of 6: whole up to a table name of 181.
    for (const std::size_t length : {181u, 182u}) {
        const std::string name = repeat('t', length - 4) + ".dbf";
        writeDocuments(path(QString::fromStdString(name)),
                       {{"D1", "LIV", "ABC", "ABCDEF", "ABCDEF"}});
        ZyqsystDouble::setText("BASEDOC", ShortString::fromUtf8(name));
        // The typed search with the same name needs only 37 + 182 + 3 = 222 characters, so it
        // succeeds and provides the document from which the theme search starts.
        search("ABC");
        const auto boxes = click(Quarmel->BitBtn3);
        EXPECT_EQ(statement(Quarmel->Querylivre).size(), 255u) << length;
        EXPECT_EQ(boxes.size(), length == 181 ? 0u : 1u) << length;
        EXPECT_EQ(Quarmel->Querylivre->Active(), length == 181);
    }
}

// Searches for a word taken from the current row of a grid: BitBtn1 the document's subject,
// BitBtn2 the descriptor, BitBtn5 and BitBtn4 the associated terms in DBdocautre and DBassocie.
// The word also replaces the text of the search box.
class SelectedWordSearch : public TypedWordSearch {};

TEST_F(SelectedWordSearch, BeforeAnySearchEveryButtonEmptiesTheBoxAndRefuses) {
    for (TBitBtn* TQuarmel::*button :
         {&TQuarmel::BitBtn1, &TQuarmel::BitBtn2, &TQuarmel::BitBtn4, &TQuarmel::BitBtn5}) {
        // Filled anew for each button, to show that each one empties the box before it refuses.
        // The refusal also comes before the table name is asked for, as the BASEDOC count below
        // shows.
        Quarmel->motrecherche->setText("EAU");
        click(Quarmel->*button);
        EXPECT_TRUE(Quarmel->motrecherche->Text().isEmpty());
        EXPECT_EQ(
            ZyqsystDouble::lastCall("AFFMESSA")->utf8Arguments(),
            (std::vector<std::string>{"Rechercher un document", "ATTENTION recherche impossible",
                                      "Veuillez sélectionner un mot"}));
    }
    EXPECT_EQ(ZyqsystDouble::count("BASEDOC"), 0);
    EXPECT_FALSE(Quarmel->Querylivre->Active());
}

TEST_F(SelectedWordSearch, TheResultsSubjectBecomesTheSearchedWord) {
    search("EAU");
    Quarmel->Querylivre->MoveTo(1);
    click(Quarmel->BitBtn1);
    // The box shows the subject as it stands; the apostrophe is doubled in the statement only.
    EXPECT_EQ(Quarmel->motrecherche->Text(), ShortString("LA POLLUTION DE L'EAU"));
    EXPECT_EQ(statement(Quarmel->Querylivre),
              "select * from 'document.dbf' where sujet like '%LA POLLUTION DE L''EAU%'");
    EXPECT_EQ(Quarmel->Querylivre->RecordCount(), 1);
    // The descriptors stay those of the typed search.
    EXPECT_EQ(statement(Quarmel->Qdescript),
              "select * from 'descript.dbf' where CODEMICRO like 'SCI%'");
}

TEST_F(SelectedWordSearch, TheDescriptorsWordBecomesTheSearchedWord) {
    search("EAU");
    click(Quarmel->BitBtn2);
    EXPECT_EQ(Quarmel->motrecherche->Text(), ShortString("HYDROLOGIE"));
    EXPECT_EQ(statement(Quarmel->Querylivre),
              "select * from 'document.dbf' where sujet like '%HYDROLOGIE%'");
}

TEST_F(SelectedWordSearch, TheAssociatedTermsFollowTheirMastersAndStartSearches) {
    search("EAU");
    // DBdocautre lists the terms of the current document's subject, DBassocie those of the current
    // descriptor's word. Neither table is searched by hand; both follow the row of their master.
    EXPECT_EQ(column(Quarmel->DBdocautre), (std::vector<std::string>{"CYCLE DE L'EAU", "OCÉANS"}));
    EXPECT_EQ(column(Quarmel->DBassocie), std::vector<std::string>{"RIVIÈRES"});
    Quarmel->Qdescript->MoveTo(1);
    EXPECT_TRUE(column(Quarmel->DBassocie).empty());
    // Back to HYDROLOGIE, since GÉOLOGIE has no associated term and BitBtn4 would find nothing to
    // search for. The search by BitBtn5 leaves the descriptors alone, so RIVIÈRES is still current
    // afterwards.
    Quarmel->Qdescript->MoveTo(0);

    click(Quarmel->BitBtn5);
    EXPECT_EQ(statement(Quarmel->Querylivre),
              "select * from 'document.dbf' where sujet like '%CYCLE DE L''EAU%'");
    click(Quarmel->BitBtn4);
    EXPECT_EQ(Quarmel->motrecherche->Text(), ShortString("RIVIÈRES"));
}

TEST_F(SelectedWordSearch, WithoutTheAssociationsTableTheirButtonsRefuse) {
    // Unlike the documents and descriptors, this table may be missing without any message. Its
    // dataset stays closed, and its buttons then behave as if no word were selected.
    QFile::remove(path("TERMASSO.dbf"));
    const auto boxes = search("EAU");
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(Quarmel->Tdocautre->Active());
    click(Quarmel->BitBtn5);
    EXPECT_TRUE(Quarmel->motrecherche->Text().isEmpty());
    EXPECT_EQ(ZyqsystDouble::lastCall("AFFMESSA")->utf8Arguments()[2],
              "Veuillez sélectionner un mot");
}

TEST_F(SelectedWordSearch, ADamagedAssociationsTableIsReportedOnceUntilItsFileChanges) {
    // MOT is written 40 wide where 50 is expected, which is enough for the table to be refused.
    const auto writeDamaged = [&] {
        writeDbf(path("TERMASSO.dbf"), {{"MOT", 'C', 40}, {"MOTASSOCIE", 'C', 50}},
                 {{"L'EAU DANS LE MONDE", "OCÉANS"}});
    };
    writeDamaged();
    const auto first = search("EAU");
    // One box, although both Tdocautre and Tassocies stay closed.
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].text.toStdString(),
              "Type incorrect pour le champ 'MOT' de la table 'TERMASSO.dbf' : attendu CHAR(50), "
              "trouvé CHAR(40).");
    for (const char* word : {"EAU", "VOLCAN"})
        EXPECT_TRUE(search(word).empty()) << word;
    EXPECT_FALSE(Quarmel->Tdocautre->Active());
    EXPECT_FALSE(Quarmel->Tassocies->Active());

    // The content is the same, but writing the file again counts as a change: the next search
    // reports it once more, the one after is silent.
    writeDamaged();
    EXPECT_EQ(search("EAU").size(), 1u);
    EXPECT_TRUE(search("EAU").empty());

    // A correct file is picked up by the next search, without creating the form again.
    writeAssociations(path("TERMASSO.dbf"), {{"L'EAU DANS LE MONDE", "OCÉANS"}});
    EXPECT_TRUE(search("EAU").empty());
    EXPECT_EQ(column(Quarmel->DBdocautre), std::vector<std::string>{"OCÉANS"});
}

TEST_F(SelectedWordSearch, ALongTableNameCutsTheStatementAt255) {
    // 36 fixed characters: nomtable and the word together may take 219.
    search("EAU");
    const std::string name =
        repeat('n', 196) + ".dbf"; // nomtable 202, word 19 "L''EAU DANS LE MONDE"
    // Changed only after the search for EAU, which needs the usual table to provide the selected
    // subject.
    ZyqsystDouble::setText("BASEDOC", ShortString::fromUtf8(name));
    const auto boxes = click(Quarmel->BitBtn1);
    const std::string whole =
        "select * from '" + name + "' where sujet like '%L''EAU DANS LE MONDE%'";
    // The whole statement has 258 characters, so the cut takes the last three: the final E of the
    // word, the percent sign and the closing apostrophe.
    EXPECT_EQ(statement(Quarmel->Querylivre), whole.substr(0, 255));
    EXPECT_EQ(boxes.size(), 1u);
}
