/*
 * Drives a detail table that follows a master query: the rows it holds are those whose index field
 * matches the master's field on its current row. The fixture writes both dBase files and wires
 * query, data source and table together, but opens neither, so each test chooses the order of
 * opening, moving and closing. After that the tests mostly act on the master alone and read the
 * detail's rows back as text, in index order.
 */
#include "platform/data/TTable.h"

#include "DataTest.h"
#include "platform/core/Exceptions.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TQuery.h"
#include "platform/data/TStringField.h"

namespace {

// The document query as master, the associated terms of its subject as detail.
class TableTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        // The subject of each row picks the detail rows: the first has several spellings in the
        // other table, the second needs case and accents ignored, the third holds LIKE wildcards
        // and the last matches nothing.
        writeDocuments("document.dbf", {{"1", "LIV", "EAU", "A1", ""},
                                        {"2", "LIV", "été", "A1", ""},
                                        {"3", "LIV", "50%_X", "A1", ""},
                                        {"4", "LIV", "RIEN", "A1", ""}});
        // File order differs from index order, and look-alikes surround each match.
        writeAssociations("TERMASSO.dbf", {{"EAU", "rivière"},
                                           {"FEU", "flamme"},
                                           {"eau", "mer"},
                                           {"ÉTÉ", "soleil"},
                                           {"Eau", "lac"},
                                           {"50%_X", "pourcent"},
                                           {"50ABCX", "piège"},
                                           {"EAUX", "pluie"},
                                           {"ete", "chaleur"},
                                           {"EAU", "source"}});
        documents = documentQuery("select * from 'document.dbf' order by NUMERO");
        terms = new TTable(&owner);
        terms->setName("Tdocautre");
        terms->setTableName("TERMASSO.dbf");
        terms->setTableType(ttDBase);
        terms->setIndexFieldNames("MOT");
        terms->setMasterSource(dataSource(documents));
        terms->setMasterFields("SUJET");
        associated = field<TStringField>(terms, "MOTASSOCIE", 50);
        field<TStringField>(terms, "MOT", 50);
    }

    std::vector<std::string> associatedTerms() const {
        std::vector<std::string> seen;
        // Reads each row by its number instead of walking with Next, so the current row stays put:
        // the first test still finds the first row's text afterwards.
        for (int row = 0; row < terms->RecordCount(); ++row)
            seen.push_back(associated->TextAt(row).toUtf8());
        return seen;
    }

    TQuery* documents = nullptr;
    TTable* terms = nullptr;
    TField* associated = nullptr;
};

using Terms = std::vector<std::string>;

} // namespace

TEST_F(TableTest, HoldsTheRowsMatchingTheMastersCurrentRowInIndexOrder) {
    documents->Open();
    terms->Open();
    // Rows with equal keys keep their file order: of the two EAU rows, source is the last in the
    // file and so follows rivière. EAUX is left out because the whole key must match.
    EXPECT_EQ(associatedTerms(), (Terms{"rivière", "source", "lac", "mer"})); // EAU < Eau < eau
    EXPECT_EQ(associated->Text(), ShortString("rivière"));

    // Read as a pattern, 50%_X would also bring in piège: in 50ABCX, % would take AB and _ would
    // take C.
    const std::vector<Terms> following = {
        {"chaleur", "soleil"}, // "été" matches ete and ÉTÉ
        {"pourcent"},          // % and _ of the master value stand for themselves
        {},                    // nothing is associated with RIEN
    };
    for (const Terms& expected : following) {
        documents->Next();
        EXPECT_EQ(associatedTerms(), expected) << documents->RecNo();
    }
    // Having no match is not an error: the detail stays open, stands at its end, and its field
    // reads as empty text.
    EXPECT_TRUE(terms->Active());
    EXPECT_TRUE(terms->Eof());
    EXPECT_EQ(associated->Text(), ShortString());

    documents->First();
    EXPECT_EQ(associatedTerms(), (Terms{"rivière", "source", "lac", "mer"}));
    EXPECT_EQ(terms->RecNo(), 0);
}

TEST_F(TableTest, KeysMatchLigaturesAndTakeQuotesAndBackslashesLiterally) {
    writeDocuments("document.dbf", {{"1", "LIV", "CŒUR", "A1", ""},
                                    {"2", "LIV", "L'EAU", "A1", ""},
                                    {"3", "LIV", "A\\B", "A1", ""}});
    // LEAU and AB are what the keys would become if the quote or the backslash were dropped, so
    // piège in a result means the value was altered on its way to the comparison.
    writeAssociations("TERMASSO.dbf", {{"coeur", "sang"},
                                       {"LEAU", "piège"},
                                       {"Cœur", "battement"},
                                       {"AB", "piège"},
                                       {"L'EAU", "rivière"},
                                       {"A\\B", "barre"}});
    documents->Open();
    terms->Open();
    for (const Terms& expected : {Terms{"battement", "sang"}, Terms{"rivière"}, Terms{"barre"}}) {
        EXPECT_EQ(associatedTerms(), expected) << documents->RecNo();
        documents->Next();
    }
}

TEST_F(TableTest, FollowsTheMasterAsItClosesAndReopens) {
    documents->Open();
    // Rows count from 0, so the master stands on été before the detail opens. The detail then
    // holds chaleur and soleil, and one Next reaches soleil.
    documents->MoveTo(1);
    terms->Open();
    terms->Next();
    EXPECT_EQ(associated->Text(), ShortString("soleil"));

    documents->Close(); // no master row: no rows, but the table stays open
    EXPECT_TRUE(terms->Active());
    EXPECT_EQ(terms->RecordCount(), 0);

    // The new statement leaves a single row, whose subject is 50%_X, so the detail must take its
    // key from the reopened query and not from the row it followed before.
    documents->SQL().Clear();
    documents->SQL().Add("select * from 'document.dbf' where NUMERO = '3'");
    documents->Open();
    EXPECT_EQ(associatedTerms(), (Terms{"pourcent"}));

    terms->Close();
    documents->Close();
    documents->Open();
    EXPECT_FALSE(terms->Active()); // a closed detail stays closed
}

TEST_F(TableTest, WithoutAMasterHoldsTheWholeTableInIndexOrder) {
    terms->setMasterSource(nullptr);
    terms->setTableName("termasso"); // ".dbf" added, the file's case ignored
    terms->Open();
    // The master field set by the fixture plays no part without a master. 50%_X comes first
    // because digits sort before letters, and % before the A of 50ABCX.
    EXPECT_EQ(terms->FieldByName("MOT")->Text(), ShortString("50%_X"));
    EXPECT_EQ(terms->RecordCount(), 10);
    terms->setIndexFieldNames("MOTASSOCIE"); // a setting changed while open reads again
    EXPECT_EQ(associated->Text(), ShortString("chaleur"));
    EXPECT_EQ(terms->MasterSource(), nullptr);
}

TEST_F(TableTest, AFailureToFollowClosesTheDetailAndReachesTheCaller) {
    documents->Open();
    terms->Open();
    // The table is open, so the setter reads again at once and the unknown field surfaces from the
    // assignment itself.
    EXPECT_THROW(terms->setMasterFields("ABSENT"), EDatabaseError);
    EXPECT_FALSE(terms->Active());
    try {
        // The refused name was kept as the setting, so opening again fails for the same reason.
        terms->Open();
        FAIL();
    } catch (const EDatabaseError& error) {
        EXPECT_EQ(error.message(), "Querylivre : champ 'ABSENT' introuvable");
    }
    EXPECT_FALSE(terms->Active());

    // A valid master field is put back first, so that the missing file alone can make this opening
    // fail.
    terms->setMasterFields("SUJET");
    terms->setTableName("absent.dbf");
    EXPECT_THROW(terms->Open(), EDatabaseError);
    EXPECT_FALSE(terms->Active());
}
