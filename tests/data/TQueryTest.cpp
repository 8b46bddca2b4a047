/*
 * Runs TQuery on small tables written for each test: walking the rows, changing the statement, and
 * the errors raised when a query is closed, open or does not match its fields. Field components
 * attached beforehand are checked against the columns by Open; a query without any makes its own
 * fields and drops them on Close. Error texts are compared whole where possible, through
 * databaseError, which turns an exception into a string.
 */
#include "platform/data/TQuery.h"

#include "DataTest.h"
#include "platform/core/Exceptions.h"
#include "platform/data/TFloatField.h"
#include "platform/data/TStringField.h"

#include <functional>

namespace {

class QueryTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        // The subjects hold a colon and an apostrophe.
        writeDocuments("document.dbf", {{"1", "LIV", "EAU DOUCE", "A1", "0102"},
                                        {"2", "REV", "FEU:FORET", "B2", "03"},
                                        {"3", "LIV", "L'EAU", "A1", "0104"}});
    }

    // Needs an open query, as First raises an error on a closed one. Afterwards the last row is
    // current and Eof is true, which the walking test relies on.
    static std::vector<std::string> numbers(TQuery& query) {
        std::vector<std::string> seen;
        for (query.First(); !query.Eof(); query.Next())
            seen.push_back(query.FieldByName("NUMERO")->Text().toUtf8());
        return seen;
    }
};

// Returns the message of an EDatabaseError, or a text that no expected message equals when nothing
// was thrown. Any other exception passes through and fails the test.
std::string databaseError(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const EDatabaseError& error) {
        return error.message();
    }
    return "(no error)";
}

} // namespace

TEST_F(QueryTest, WalksItsRowsWithFirstNextAndEof) {
    // Sorting downwards makes the expected order differ from the order in which the rows were
    // written.
    TQuery* documents = documentQuery("select * from 'document.dbf' order by NUMERO desc");
    EXPECT_FALSE(documents->Active());
    documents->Open();
    ASSERT_TRUE(documents->Active());
    EXPECT_EQ(documents->RecordCount(), 3);
    EXPECT_EQ(documents->RecNo(), 0);
    EXPECT_FALSE(documents->Eof());
    EXPECT_EQ(numbers(*documents), (std::vector<std::string>{"3", "2", "1"}));

    // Next past the last row keeps the last row current.
    EXPECT_TRUE(documents->Eof());
    // Eof is set by a Next that finds no further row, not by reaching the last one; otherwise the
    // loop in numbers would have missed document 1.
    EXPECT_EQ(documents->RecNo(), 2);
    documents->Next();
    EXPECT_EQ(documents->FieldByName("SUJET")->Text(), ShortString("EAU DOUCE"));

    documents->MoveTo(1);
    // Moving to a row clears Eof, even after the end was reached.
    EXPECT_FALSE(documents->Eof());
    documents->Open(); // already open: nothing happens
    EXPECT_EQ(documents->RecNo(), 1);
    // A row number beyond the end is brought back to the last row, here 2.
    documents->MoveTo(99);
    EXPECT_EQ(documents->RecNo(), 2);

    documents->Close();
    EXPECT_FALSE(documents->Active());
    EXPECT_EQ(documents->RecordCount(), 0);
    EXPECT_EQ(documents->RecNo(), -1);
    EXPECT_TRUE(documents->Eof());
    EXPECT_TRUE(documents->IsEmpty());
    documents->Close(); // closing a closed query does nothing
    // Has the effect of Open, and a reopened query starts again at its first row.
    documents->setActive(true);
    EXPECT_EQ(documents->RecNo(), 0);
}

TEST_F(QueryTest, RunsItsLinesAsOneStatementInWhichAColonIsOrdinary) {
    TQuery* documents = documentQuery("select * from 'document.dbf'");
    // The second line continues the statement begun by the first. The colon in the pattern is
    // matched as text and not taken for a parameter: %U:F% finds FEU:FORET, which is document 2.
    documents->SQL().Add("where SUJET like '%U:F%'");
    documents->Open();
    ASSERT_EQ(documents->RecordCount(), 1);
    EXPECT_EQ(documents->FieldByName("NUMERO")->Text(), ShortString("2"));
}

TEST_F(QueryTest, MovingAClosedQueryFailsWithTheFrenchMessage) {
    TQuery* documents = documentQuery("select * from 'document.dbf'");
    const std::string closed = "Querylivre : opération impossible sur un ensemble de données fermé";
    EXPECT_EQ(databaseError([&] { documents->First(); }), closed);
    EXPECT_EQ(databaseError([&] { documents->Next(); }), closed);
    EXPECT_EQ(databaseError([&] { documents->MoveTo(0); }), closed);
    // Without a component name the prefix is left out and the message starts with a capital.
    documents->setName("");
    EXPECT_EQ(databaseError([&] { documents->First(); }),
              "Opération impossible sur un ensemble de données fermé");
}

TEST_F(QueryTest, AFailedOpeningLeavesTheQueryClosedWithItsNewStatement) {
    // Each of these three tables differs from the five fields in one way: court.dbf has no SUJET
    // (nor NIVEAUMIC), large.dbf has a NUMERO of 12 characters and nombre.dbf a numeric one. The
    // last two have no rows, so the types must be checked from the columns and not from the data.
    writeDbf("court.dbf", {{"NUMERO", 'C', 10}, {"DOCUMENT", 'C', 5}, {"CODEMICRO", 'C', 6}},
             {{"1", "LIV", "A1"}});
    writeDbf("large.dbf",
             {{"NUMERO", 'C', 12},
              {"DOCUMENT", 'C', 5},
              {"SUJET", 'C', 50},
              {"CODEMICRO", 'C', 6},
              {"NIVEAUMIC", 'C', 10}},
             {});
    writeDbf("nombre.dbf",
             {{"NUMERO", 'N', 10},
              {"DOCUMENT", 'C', 5},
              {"SUJET", 'C', 50},
              {"CODEMICRO", 'C', 6},
              {"NIVEAUMIC", 'C', 10}},
             {});
    struct Case {
        std::string statement;
        std::string message; // the whole message, or the text it must hold when `part`
        bool part = false;
    };
    // The missing column is reported whether the table or the select list lacks it. A constant
    // such as 'x' has no declared type; it comes before the table's own NUMERO, and the message
    // shows that the first column of that name is the one checked. For the absent table just its
    // name is looked for in the message.
    const std::vector<Case> cases = {
        {"select * from 'court.dbf'", "Querylivre : champ 'SUJET' introuvable"},
        {"select NUMERO, DOCUMENT, CODEMICRO, NIVEAUMIC from 'document.dbf'",
         "Querylivre : champ 'SUJET' introuvable"},
        {"select * from 'large.dbf'",
         "Type incorrect pour le champ 'Num' : attendu CHAR(10), trouvé CHAR(12)"},
        {"select * from 'nombre.dbf'",
         "Type incorrect pour le champ 'Num' : attendu CHAR(10), trouvé NUMERIC(10,0)"},
        {"select 'x' as NUMERO, * from 'document.dbf'",
         "Type incorrect pour le champ 'Num' : attendu CHAR(10), trouvé une expression sans type"},
        {"select * from 'absent.dbf'", "absent.dbf", true},
    };
    TQuery* documents = documentQuery("select * from 'document.dbf'");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statement);
        documents->Close();
        documents->SQL().Clear();
        documents->SQL().Add(ShortString::fromUtf8(c.statement));
        // databaseError catches the exception, so the state of the query can be examined after the
        // failure.
        const std::string message = databaseError([&] { documents->Open(); });
        if (c.part)
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
        else
            EXPECT_EQ(message, c.message);
        EXPECT_FALSE(documents->Active());
        // The statement that failed is kept as written, and the five field components stay
        // attached but read as empty.
        EXPECT_EQ(documents->SQL().Text(), c.statement);
        EXPECT_EQ(documents->FieldCount(), 5);
        EXPECT_EQ(documents->FieldByName("NUMERO")->Text(), ShortString());
    }
    // The same query opens again once its statement is sound.
    documents->SQL().Clear();
    documents->SQL().Add("select * from 'document.dbf'");
    documents->Open();
    EXPECT_EQ(documents->RecordCount(), 3);
}

TEST_F(QueryTest, AFloatFieldRefusesACharacterColumn) {
    writeBooks("livres.dbf", {});
    writeDbf("faux.dbf", {{"NUMERO", 'C', 8}}, {});
    TQuery* books = query("Querylivre", "select * from 'faux.dbf'");
    // The label NUM is what the message quotes, although the column is looked up as NUMERO.
    field<TFloatField>(books, "NUMERO", 0, "NUM");
    EXPECT_EQ(databaseError([&] { books->Open(); }),
              "Type incorrect pour le champ 'NUM' : attendu NUMERIC ou FLOAT, trouvé CHAR(8)");
    books->SQL().Clear();
    books->SQL().Add("select * from 'livres.dbf'");
    books->Open(); // NUMERIC(8,0): any width will do
    EXPECT_TRUE(books->Active());
}

TEST_F(QueryTest, FieldsReadEmptyOnAClosedOrEmptyQuery) {
    // The condition is false for all rows, so the query can be open and still have no current row.
    TQuery* documents = documentQuery("select * from 'document.dbf' where 0 = 1");
    writeBooks("livres.dbf", {});
    auto* number = field<TFloatField>(query("Qlivre", "select * from 'livres.dbf'"), "NUMERO", 0);
    number->DataSet()->Open(); // open and empty in the first pass, closed in the second
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open);
        // Runs against the state of the other query: this one is closed, then open and empty,
        // while the query of `number` is open and empty, then closed. The same expectations hold
        // for both states.
        documents->setActive(open);
        TField* subject = documents->FieldByName("sujet"); // case ignored
        EXPECT_EQ(subject->Text(), ShortString());
        EXPECT_EQ(subject->AsString(), ShortString());
        EXPECT_TRUE(subject->IsNull());
        EXPECT_EQ(subject->TextAt(0), ShortString());
        EXPECT_EQ(documents->RecNo(), -1);
        EXPECT_TRUE(documents->Eof());
        EXPECT_EQ(number->AsFloat(), 0);
        EXPECT_EQ(number->Text(), ShortString());
        number->DataSet()->Close();
    }
    // FindField answers a missing name with null, while FieldByName raises an error that names it.
    EXPECT_EQ(documents->FindField("ABSENT"), nullptr);
    EXPECT_EQ(databaseError([&] { documents->FieldByName("ABSENT"); }),
              "Querylivre : champ 'ABSENT' introuvable");
    // Field indexes run from 0 to 4 here, and those outside give null.
    EXPECT_EQ(documents->Fields(-1), nullptr);
    EXPECT_EQ(documents->Fields(5), nullptr);
    EXPECT_EQ(documents->Fields(4)->FieldName(), ShortString("NIVEAUMIC"));
}

TEST_F(QueryTest, AQueryWithoutFieldComponentsMakesAFieldPerColumnWhileOpen) {
    writeDbf("livres.dbf",
             {{"GENRE", 'C', 10}, {"NUMERO", 'N', 8}, {"TITRE", 'C', 100}, {"AUTEUR", 'C', 30}},
             {{"ROMAN", "12", "Le Petit Prince", "Saint-Exupéry"}});
    // The star gives the four columns of the table and the expression a fifth, named by its alias.
    TQuery* books = query("Qlivres", "select *, NUMERO * 2 as TWICE from 'livres.dbf'");
    EXPECT_EQ(books->FieldCount(), 0);
    books->Open();
    ASSERT_EQ(books->FieldCount(), 5);
    // The class of a made field follows the column type: character columns give a TStringField
    // sized like the column, numeric ones a TFloatField.
    auto* genre = dynamic_cast<TStringField*>(books->Fields(0));
    ASSERT_NE(genre, nullptr);
    EXPECT_EQ(genre->FieldName(), ShortString("GENRE"));
    EXPECT_EQ(genre->Size(), 10);
    EXPECT_EQ(genre->Text(), ShortString("ROMAN"));
    auto* number = dynamic_cast<TFloatField*>(books->FieldByName("NUMERO"));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->AsFloat(), 12);
    EXPECT_EQ(books->FieldByName("AUTEUR")->Text(), ShortString("Saint-Exupéry"));
    TField* doubled = books->Fields(4);
    EXPECT_EQ(doubled->FieldName(), ShortString("TWICE"));
    EXPECT_EQ(dynamic_cast<TFloatField*>(doubled), nullptr); // an expression has no type
    // 12 * 2 is still readable as text, although the field is not a number field.
    EXPECT_EQ(doubled->Text(), ShortString("24"));
    // The one component counted is the query itself.
    EXPECT_EQ(owner.ComponentCount(), 1); // the fields are the query's, not the form's
    books->Close();
    // The made fields are gone from the query, so pointers such as `genre` and `number` must not
    // be used past Close.
    EXPECT_EQ(books->FieldCount(), 0);
}

TEST_F(QueryTest, AFieldCannotJoinAnOpenQuery) {
    TQuery* documents = documentQuery("select * from 'document.dbf'");
    documents->Open();
    auto* late = new TStringField(&owner);
    late->setFieldName("SUJET");
    // Columns are matched with fields during Open, so a later field is refused. The refusal leaves
    // both sides as they were: the field has no dataset and the query keeps its five.
    EXPECT_EQ(databaseError([&] { late->setDataSet(documents); }),
              "Querylivre : opération impossible sur un ensemble de données ouvert");
    EXPECT_EQ(late->DataSet(), nullptr);
    EXPECT_EQ(documents->FieldCount(), 5);
}
