/*
 * Checks how CSV text is cut into records, which line number each record gets, and how misplaced
 * quotes are refused. The texts are passed in memory; the file name given to parse serves for the
 * messages. The tables of cases run in one loop, where a failure names its case through `what` and
 * lets the others go on.
 */
#include "tools/makecatalogue/CsvReader.h"

#include "tools/makecatalogue/CatalogueError.h"

#include <gtest/gtest.h>

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Drops the line numbers, which have a test of their own, so that rows compare directly.
Rows fieldsOf(const std::vector<CsvRecord>& records) {
    Rows rows;
    for (const CsvRecord& record : records)
        rows.push_back(record.fields);
    return rows;
}

struct GoodCase {
    const char* what;
    std::string text;
    Rows rows;
};

struct BadCase {
    const char* what;
    std::string text;
    std::string message;
};

} // namespace

TEST(CsvReaderTest, SplitsFieldsAsWritten) {
    // Blank lines give no record, and an empty text gives no row at all rather than one empty row.
    const GoodCase cases[] = {
        {"plain", "a,b,c\n", {{"a", "b", "c"}}},
        {"no final line end", "a,b", {{"a", "b"}}},
        {"empty fields", ",,x,\n", {{"", "", "x", ""}}},
        {"comma inside quotes", "\"TRI, RECYCLAGE\",ENV\n", {{"TRI, RECYCLAGE", "ENV"}}},
        {"doubled quotes", "\"dit \"\"non\"\"\",2\n", {{"dit \"non\"", "2"}}},
        {"quoted empty fields", "\"\",\"\"\n", {{"", ""}}},
        {"line end inside quotes", "\"deux\nlignes\",x\n", {{"deux\nlignes", "x"}}},
        {"CRLF", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        {"byte-order mark and blank lines",
         "\xEF\xBB\xBFh,i\n\n\nj,k\n\n",
         {{"h", "i"}, {"j", "k"}}},
        {"apostrophes and accents untouched",
         "L'EAU,\xC3\x89T\xC3\x89\n",
         {{"L'EAU", "\xC3\x89T\xC3\x89"}}},
        {"empty text", "", {}},
    };
    for (const GoodCase& c : cases)
        EXPECT_EQ(fieldsOf(CsvReader::parse(c.text, "t.csv")), c.rows) << c.what;
}

TEST(CsvReaderTest, NumbersEachRecordByTheLineItStartsOn) {
    const std::vector<CsvRecord> records = CsvReader::parse("h1,h2\n\"a\nb\",c\n\nd,e\n", "t.csv");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].line, 1);
    EXPECT_EQ(records[1].line, 2);
    EXPECT_EQ(records[2].line, 5);
}

TEST(CsvReaderTest, RefusesMisplacedQuotesNamingFileAndLine) {
    const BadCase cases[] = {
        {"unclosed", "a,b\nc,\"ouvert\nd,e\n",
         "livres.csv, ligne 2 : guillemet ouvrant sans guillemet fermant"},
        {"quote inside a bare field", "a,b\nab\"c,d\n",
         "livres.csv, ligne 2 : guillemet au milieu d'un champ sans guillemets"},
        {"text after the closing quote", "\"ab\"c,d\n",
         "livres.csv, ligne 1 : caractère inattendu après un guillemet fermant"},
        {"line counted inside quotes", "\"a\nb\"x\n",
         "livres.csv, ligne 2 : caractère inattendu après un guillemet fermant"},
    };
    for (const BadCase& c : cases) {
        try {
            CsvReader::parse(c.text, "livres.csv");
            ADD_FAILURE() << c.what << " : accepted";
        } catch (const CatalogueError& error) {
            EXPECT_EQ(std::string(error.what()), c.message) << c.what;
        }
    }
}
