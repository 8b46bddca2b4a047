// Search conditions: a WHERE, HAVING, ON or FILTER, the WHEN of a searched CASE and each operand
// of NOT, AND and OR must be a test (a comparison, LIKE, GLOB, IN, BETWEEN, IS, EXISTS, a
// function call or a combination of them); a bare column or value there is a syntax error, as a
// statement cut inside a condition is.
#include "DbfFixture.h"

namespace {

using Lines = std::vector<std::string>;

// Gives every test the same three documents, D1 to D3, and a three-row descriptor table. The
// expected rows below rest on these values, so changing a subject here means working through those
// rows again.
class SearchConditionTest : public DbfFixture {
protected:
    void SetUp() override {
        DbfFixture::SetUp();
        // The subjects are chosen so that conditions can tell them apart: EAU is in D1 and D3,
        // VOLCAN in D2 only, and only D3 is longer than 11 characters (13, against 11 and 11).
        writeDocuments({"L'EAU DOUCE", "LES VOLCANS", "CHÂTEAU D'EAU"});
        writeDescriptors("descript.dbf");
    }
};

TEST_F(SearchConditionTest, TestsAndTheirCombinationsAreConditions) {
    const std::string documents = "select NUMERO from 'document.dbf' ";
    struct Case {
        std::string statement;
        Lines rows;
    };
    // Some rows turn on precedence or ordering. In "not NUMERO = 'D1'" the NOT takes the whole
    // comparison, so D1 goes, the double NOT drops D3 and D2 is left. "between 'C' and 'L'" keeps
    // D3 alone: L'EAU DOUCE sorts after the bare 'L' because it is longer. In the simple form
    // "case NUMERO when 'D1'" the WHEN is a value to compare, not a condition, so it is accepted.
    const std::vector<Case> cases = {
        {documents + "where sujet like '%EAU%' OR  sujet like '%VOLCAN%'", {"D1", "D2", "D3"}},
        {documents + "where not (sujet like '%EAU%') and NUMERO is not null", {"D2"}},
        {documents + "where not NUMERO = 'D1' and not not NUMERO <> 'D3'", {"D2"}},
        {documents + "where sujet between 'C' and 'L' and NUMERO != 'D9'", {"D3"}},
        {documents + "where NUMERO in ('D1', 'D2') and NUMERO not in (select 'D2')", {"D1"}},
        {documents + "where exists (select 1 from 'descript.dbf' where MOT = 'ROMAN') "
                     "and not exists (select 1 where 1 = 0) and NUMERO >= 'D3'",
         {"D3"}},
        {documents + "where case when NUMERO = 'D1' then sujet like '%EAU%' "
                     "else NUMERO = 'D3' end",
         {"D1", "D3"}},
        {documents + "where (NUMERO = 'D1' or (NUMERO = 'D2')) and sujet glob '*E*'", {"D1", "D2"}},
        {documents + "where sujet not like '%EAU%' and NUMERO notnull and sujet not null "
                     "and NUMERO is not distinct from 'D2' and NUMERO isnull = 0",
         {"D2"}},
        {documents + "where length(sujet) > 11 and (select count(*) from 'descript.dbf') = 3 "
                     "and (NUMERO, 1) = ('D3', 1) and sujet collate nocase like '%eau'",
         {"D3"}},
        {"select iif(sujet like '%EAU%', 'oui', 'non'), sujet like '%VOLCAN%', "
         "case NUMERO when 'D1' then 'un' else '' end from 'document.dbf' where 1 = 1 limit 1",
         {"oui\t0\tun"}},
        {"select d.NUMERO from 'document.dbf' d join 'descript.dbf' as m "
         "on m.CODEMICRO = d.CODEMICRO and m.NIVEAU like '01%' where m.MOT = 'EAU' "
         "group by d.NUMERO having count(*) > 0 order by d.NUMERO desc limit 1",
         {"D3"}},
        {"select count(*) filter (where sujet like '%EAU%') from 'document.dbf'", {"2"}},
        // A function call may give a truth value.
        {documents + "where like('%VOLCAN%', sujet) or instr(sujet, 'DOUCE')", {"D1", "D2"}},
        {"select NUMERO from 'document.dbf' where NUMERO = 'D1' union "
         "select MOT from 'descript.dbf' where MOT = 'EAU' order by 1",
         {"D1", "EAU"}},
    };
    // The rows are compared in order, so the statements without ORDER BY count on the table giving
    // its records as they were written.
    for (const Case& c : cases)
        EXPECT_EQ(rows(c.statement), c.rows) << c.statement;
}

TEST_F(SearchConditionTest, ABareColumnOrValueAsAConditionIsASyntaxError) {
    const std::string where = "select * from 'document.dbf' where ";
    struct Case {
        std::string statement;
        // The text as the statement has it, with its own case, spaces and parentheses: "(SUJET)"
        // keeps its brackets.
        std::string near;
    };
    // What is named is the operand at fault, not the condition around it: "NUMERO = 'D1' or SUJET
    // || 'x'" gives only "SUJET || 'x'". A CASE is split: a bare WHEN is named alone, while a bare
    // THEN makes the whole CASE a bare value and names all of it. The "?" is refused as syntax
    // although no value is bound to it, not for a wrong count of parameters.
    const std::vector<Case> cases = {
        {where + "sujet like '%EAU%' OR  SUJET ", "SUJET"},
        {where + "SUJET", "SUJET"},
        {where + "1", "1"},
        {where + "true", "true"},
        {where + "'EAU'", "'EAU'"},
        {where + "?", "?"},
        {where + "- NUMERO", "- NUMERO"},
        {where + "not SUJET", "SUJET"},
        {where + "SUJET and NUMERO = 'D1'", "SUJET"},
        {where + "NUMERO = 'D1' and (SUJET)", "(SUJET)"},
        {where + "NUMERO = 'D1' or SUJET || 'x'", "SUJET || 'x'"},
        {where + "(select count(*) from 'descript.dbf')", "(select count(*) from 'descript.dbf')"},
        {where + "case when SUJET then 1 = 1 end", "SUJET"},
        {where + "case when NUMERO = 'D1' then SUJET end",
         "case when NUMERO = 'D1' then SUJET end"},
        {where + "NUMERO in (select NUMERO from 'document.dbf' where SUJET)", "SUJET"},
        {where + "exists (select 1 where 1)", "1"},
        {"select * from 'document.dbf' d join 'descript.dbf' m on d.CODEMICRO", "d.CODEMICRO"},
        {"select NUMERO from 'document.dbf' group by NUMERO having NUMERO", "NUMERO"},
        {"select SUJET or NUMERO = 'D1' from 'document.dbf'", "SUJET"},
        {"select count(*) filter (where SUJET) from 'document.dbf'", "SUJET"},
        {"select 1 union select 2 from 'document.dbf' where NUMERO", "NUMERO"},
        // Refused before any table is read.
        {"select * from 'absent.dbf' where SUJET", "SUJET"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorOf(c.statement),
                  "Erreur de syntaxe dans la requête près de « " + c.near + " »")
            << c.statement;
}

} // namespace
