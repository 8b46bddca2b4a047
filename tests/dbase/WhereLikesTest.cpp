// A WHERE clause made of LIKEs lets the table skip the records it rejects: the clause read from
// the statement, and the rows, which must be those of the plain evaluation.
#include "dbase/WhereLikes.h"

#include "DbfFixture.h"
#include "dbase/CodePage.h"
#include "dbase/LikeFunction.h"
#include "dbase/LikePattern.h"

#include <regex>
#include <shapefil.h>

namespace {

using Lines = std::vector<std::string>;

// The clause as a compact text: LIKEs as column~'pattern' (!~ for NOT LIKE), the escape after a
// slash; AND, OR and NOT as functions. "-" when the statement is not of the shape.
std::string describe(const dbase::WhereLikes& clause, std::size_t index) {
    const dbase::WhereLikes::Node& node = clause.nodes()[index];
    if (node.kind == dbase::WhereLikes::Node::Like) {
        std::string text = node.column + (node.negated ? "!~'" : "~'") + node.pattern + "'";
        if (node.escape != dbase::LikePattern::NoEscape)
            dbase::appendUtf8(node.escape, text.append("/"));
        return text;
    }
    static const char* const names[] = {"", "AND(", "OR(", "NOT("};
    std::string text = names[node.kind];
    for (std::size_t i = 0; i < node.operands.size(); ++i)
        text += (i > 0 ? ", " : "") + describe(clause, node.operands[i]);
    return text + ")";
}

std::string describe(const std::string& statement) {
    const auto clause = dbase::WhereLikes::parse(dbase::tokenizeSql(statement));
    return clause ? describe(*clause, clause->root()) : "-";
}

TEST(WhereLikes, ReadsTheClauseWithSqlitesPrecedence) {
    const std::string from = "select * from 'livres.dbf' ";
    const std::pair<std::string, std::string> cases[] = {
        {"where titre like '%A%'", "titre~'%A%'"},
        {"where titre like '%A%' OR  motcle1 like '%A%' OR motcle2 like '%A%'",
         "OR(titre~'%A%', motcle1~'%A%', motcle2~'%A%')"},
        {"where a like 'x' or b like 'y' and c like 'z'", "OR(a~'x', AND(b~'y', c~'z'))"},
        {"where (a like 'x' or b like 'y') and c not like 'z'", "AND(OR(a~'x', b~'y'), c!~'z')"},
        {"where not a like 'x' and not (b like 'y' or c like 'z')",
         "AND(NOT(a~'x'), NOT(OR(b~'y', c~'z')))"},
        {"where \"TITRE\" like 'L''EAU' or [MOT] like '%' or l.x like '_' escape '\\'",
         "OR(TITRE~'L'EAU', MOT~'%', x~'_'/\\)"},
        {"as l where l.titre like 'é' escape 'é' order by titre limit 3", "titre~'é'/é"},
        {"l where titre like 'a' group by genre", "titre~'a'"},
        {"where titre like 'a';", "titre~'a'"},
        // Anything else in the clause, or a statement of another shape, gives nothing.
        {"where titre like 'a' and numero = 1", "-"},
        {"where titre like 'a' or numero between 1 and 2", "-"},
        {"where case when titre like 'a' then 1 end", "-"},
        {"where titre like ? or motcle1 like '%A%'", "-"},
        {"where titre like 'a' collate nocase", "-"},
        {"where titre || '' like 'a'", "-"},
        {"where lower(titre) like 'a'", "-"},
        {"where titre glob 'a'", "-"},
        {"where titre like 'a' escape 'xy'", "-"},
        {"where titre like 'a' escape ''", "-"},
        {"where (titre like 'a'", "-"},
        {"where titre like 'a' union select * from 'livres.dbf'", "-"},
        {"where titre in (select titre from 'livres.dbf' where titre like 'a')", "-"},
        {", 'autres.dbf' where titre like 'a'", "-"},
        {"join 'autres.dbf' using (titre) where titre like 'a'", "-"},
        {"", "-"},
    };
    for (const auto& [clause, expected] : cases)
        EXPECT_EQ(describe(from + clause), expected) << clause;
    EXPECT_EQ(describe("select * from 'livres.dbf' where titre like '" +
                       std::string(std::size_t(dbase::MaxLikePatternLength) + 1, 'A') + "'"),
              "-");
    EXPECT_EQ(describe("with t as (select * from 'livres.dbf') select * from t where a like 'x'"),
              "-");
    std::string deep = "select * from 'livres.dbf' where ";
    for (int i = 0; i < 200; ++i)
        deep += "(";
    EXPECT_EQ(describe(deep + "titre like 'a'" + std::string(200, ')')), "-");
}

// The book table with ligatures, accents, blank cells, wildcard characters and a blank number.
class WhereLikesTest : public DbfFixture {
protected:
    void SetUp() override {
        DbfFixture::SetUp();
        const std::vector<std::vector<std::string>> books = {
            {"LE CŒUR DU DRAGON", "DRAGON", "FANTASTIQUE", "1"},
            {"Les élèves de l'école", "ÉCOLE", "", "012"},
            {"COEUR DE PIERRE", "", "PIERRE", ""},
            {"100% COTON", "A_B", "TISSU", "21"},
            {"", "", "", ""},
            {"L'EAU DOUCE", "EAU", "RIVIÈRE", "3"},
            {"Cæsar et le dragon", "HISTOIRE", "ROME", "4"},
            {"AE", "ŒIL", "coeur", "5"},
            {"EFFACÉ DRAGON", "DRAGON", "", "6"},
            {"X", "E", "_", "7"},
            {"  BLANCS DEVANT", "DRAGONS", "DRAGON", "8"},
            // A literal that begins too late in one field, or ends in its blanks, and is in the
            // next field.
            {std::string(29, 'X') + "D", "XXXXN", "DRAGON", "9"},
            {"BALLON", "ON Y", "", "10"},
        };
        std::vector<Row> records;
        for (const auto& book : books) {
            Row record;
            for (const std::string& cell : book)
                record.push_back(encode(cell, 1252));
            records.push_back(record);
        }
        writeTable(
            "livres.dbf",
            {{"TITRE", 'C', 30}, {"MOTCLE1", 'C', 10}, {"MOTCLE2", 'C', 12}, {"NUMERO", 'N', 5}},
            records);
        DBFHandle table = DBFOpen("livres.dbf", "r+b");
        DBFMarkRecordDeleted(table, 8, 1);
        DBFClose(table);
    }

    // The statement with every LIKE's column made an expression, which SQLite evaluates alone.
    static std::string plain(const std::string& statement) {
        static const std::regex column(R"(([\w."\[\]]+)(\s+not)?\s+like\b)", std::regex::icase);
        return std::regex_replace(statement, column, "$1 || ''$2 like");
    }
};

TEST_F(WhereLikesTest, SkippingGivesTheRowsOfThePlainEvaluation) {
    const std::string from = "select NUMERO, TITRE from 'livres.dbf' ";
    const std::pair<std::string, std::size_t> cases[] = {
        {"where titre like '%COEUR%' or motcle1 like '%COEUR%' or motcle2 like '%cœur%'", 3},
        {"where titre like '%DRAGON%' or motcle1 like '%DRAGON%' or motcle2 like '%DRAGON%'", 4},
        {"where titre like '%ON %' or motcle1 like '%ON %'", 1},
        {"where titre like '%élève%' or motcle1 like '%ECOLE%'", 1},
        {"where titre like '%DOUCE%' or motcle2 like '%ROME%'", 2},
        {"where titre like '%OE%' or motcle1 like '%Œ%'", 3},
        {"where motcle1 like 'oe%' or motcle1 like 'ecole' or motcle2 like 'Œ%'", 2},
        {"where titre like '%AE%' or motcle2 like 'PIERRE'", 3},
        {"where titre like '%E%' and not motcle1 like '%O%'", 2},
        {"where not (titre like '%EAU%' or motcle1 like '')", 9},
        {"where not (titre like '%E%' and motcle1 like '%O%')", 7},
        {"where motcle1 like '' or motcle2 like ''", 4},
        {"where titre like '%!%%' escape '!' or motcle1 like '%\\_%' escape '\\'", 1},
        {"where titre like '_' or motcle2 like '_' or titre like '%_E'", 5},
        {"where (titre like '%DRAGON%' or motcle1 like '%DRAGON%') and "
         "(motcle2 like 'F%' or motcle2 not like '%O%')",
         1},
        {"where titre like '%  %' or titre like '% ' or titre like ' %'", 1},
        // A letter the code page cannot write matches nothing.
        {"where titre like '%Ж%' or motcle1 like '%EAU%'", 1},
        {"where not titre like '%Ж%' and motcle1 like 'E%'", 3},
        {"where titre like '%L''EAU%' or motcle1 like '%L''EAU%'", 1},
        {"where \"TITRE\" like '%EAU%' or [motcle1] like '%EAU%'", 1},
        {"as l where l.titre like '%D%' or l.motcle2 like '%D%' order by titre desc limit 3", 3},
        // Columns that are not text: a number can be NULL, and its text is not its bytes.
        {"where numero like '1%' or titre like '%EAU%'", 4},
        {"where not numero like '1%' and titre like '%E%'", 4},
        {"where not (numero like '%' or titre like '%')", 0},
        // A name in double quotes that no column has is a literal.
        {"where \"NOSUCH\" like 'N%' or titre like 'X'", 12},
    };
    for (const auto& [clause, count] : cases) {
        const Lines found = rows(from + clause);
        EXPECT_EQ(found, rows(plain(from + clause))) << clause;
        EXPECT_EQ(found.size(), count) << clause;
    }
    // A result column named as a table column: SQLite's WHERE means the table column.
    EXPECT_EQ(rows("select MOTCLE1 as TITRE from 'livres.dbf' where titre like '%EAU%' or "
                   "titre like 'X'"),
              (Lines{"EAU", "E"}));
    EXPECT_EQ(rows("select count(*) from 'livres.dbf' where titre like '%R%' or motcle1 like "
                   "'%R%' or motcle2 like '%R%'"),
              Lines{"7"});
}

TEST_F(WhereLikesTest, StatementsOfOtherShapesAreEvaluatedWhole) {
    const std::string cases[] = {
        "select a.NUMERO from 'livres.dbf' a, 'livres.dbf' b where a.titre like '%EAU%' or "
        "b.motcle1 like '%EAU%'",
        "select NUMERO from 'livres.dbf' where titre like '%E%' and exists (select 1 from "
        "'livres.dbf' where motcle1 like '%EAU%')",
        "select NUMERO from 'livres.dbf' where titre like '%E%' or numero = 7",
    };
    for (const std::string& statement : cases)
        EXPECT_EQ(rows(statement), rows(plain(statement))) << statement;
    // A failure of the clause stays a failure, whatever the other LIKEs reject.
    EXPECT_EQ(errorOf("select * from 'livres.dbf' where motcle1 like '%DRAGON%' or titre like "
                      "'a' escape 'xy'"),
              "Le caractère d'échappement de LIKE doit être un seul caractère");
}

TEST_F(WhereLikesTest, AChangedFileIsSearchedAgain) {
    const std::string search =
        "select NUMERO from 'livres.dbf' where titre like '%EAU%' or motcle1 like '%EAU%'";
    EXPECT_EQ(rows(search), Lines{"3"});
    writeTable("livres.dbf", {{"TITRE", 'C', 30}, {"MOTCLE1", 'C', 10}, {"NUMERO", 'N', 5}},
               {{"CHÂTEAU D'EAU", "", "9"}, {"BATEAU", "EAU", "10"}, {"PLAGE", "SABLE", "11"}});
    EXPECT_EQ(rows(search), (Lines{"9", "10"}));
}

} // namespace
