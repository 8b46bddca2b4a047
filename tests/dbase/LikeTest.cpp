// The engine's LIKE: the folding of letters, the patterns, and the virtual table's own matching
// of LIKE on raw bytes, which must give the rows the function gives.
#include "DbfFixture.h"
#include "dbase/CodePage.h"
#include "dbase/Folding.h"
#include "dbase/LikePattern.h"

#include <cstring>
#include <shapefil.h>

namespace {

using Lines = std::vector<std::string>;

TEST(Folding, LettersLoseCaseAndAccents) {
    struct Case {
        const char* letters;
        char32_t folded;
    };
    for (const Case c :
         {Case{"EeÉÈÊËéèêë", U'E'}, Case{"AaÀÁÂÃÄÅàáâãäå", U'A'}, Case{"CcÇç", U'C'},
          Case{"IiÌÍÎÏìíîï", U'I'}, Case{"OoÒÓÔÕÖØòóôõöø", U'O'}, Case{"UuÙÚÛÜùúûü", U'U'},
          Case{"YyÝýÿŸ", U'Y'}, Case{"NnÑñ", U'N'}, Case{"SsŠš", U'S'}, Case{"ZzŽž", U'Z'},
          Case{"Œœ", U'Œ'}, Case{"Ææ", U'Æ'}, Case{"ß", U'ß'}, Case{"1", U'1'}, Case{"'", U'\''},
          Case{"%", U'%'}, Case{"Жж", U'Ж'}, Case{"Йй", U'Й'}}) {
        const char* at = c.letters;
        const char* end = at + std::strlen(at);
        while (at < end) {
            const char* start = at;
            const char32_t letter = dbase::nextUtf8(at, end);
            EXPECT_EQ(dbase::foldLetter(letter), c.folded)
                << std::string(start, std::size_t(at - start));
        }
    }
}

TEST(Folding, EveryCodePageFoldsItsBytesLikeTheirLetters) {
    for (const int number : {437, 850, 852, 861, 865, 866, 1250, 1251, 1252, 1253, 1254}) {
        const dbase::CodePage& page = *dbase::CodePage::find(number);
        for (int byte = 0; byte < 256; ++byte) {
            const auto b = std::uint8_t(byte);
            EXPECT_EQ(dbase::foldLetter(page.decode(page.folded(b))),
                      dbase::foldLetter(page.decode(b)))
                << number << " " << byte;
            EXPECT_LE(page.folded(b), b);
        }
    }
}

TEST(LikePattern, MatchesWholeTextsWithWildcards) {
    struct Case {
        const char* pattern;
        const char* text;
        bool matches;
        char32_t escape = dbase::LikePattern::NoEscape;
    };
    const Case cases[] = {
        {"%EAU%", "L'eau douce", true},
        {"%EAU%", "Château", true},
        {"%eau%", "RÉSEAUX", true},
        {"%ELEVE%", "les élèves", true},
        {"%ŒUVRE%", "les oeuvres", false},
        {"%ŒUVRE%", "chef-d'œuvre", true},
        {"%garcon%", "GARÇON", true},
        {"EAU", "eau", true},
        {"EAU", "eaux", false},
        {"EAU%", "eaux", true},
        {"%EAU", "RÉSEAU", true},
        {"%EAU", "EAUX", false},
        {"_A_", "CAR", true},
        {"_A_", "CA", false},
        {"_", "é", true},
        {"%", "", true},
        {"", "", true},
        {"", "a", false},
        {"%%a%%", "bab", true},
        {"%A%B%C%", "xaxbxcx", true},
        {"%A%B%C%", "xaxcxbx", false},
        {"% ", "MOT", false},
        {"%L''EAU%", "L''EAU", true},
        {"100!%", "100%", true, U'!'},
        {"100!%", "1000", false, U'!'},
        {"a!_b", "a_b", true, U'!'},
        {"a!_b", "axb", false, U'!'},
        {"a!!", "a!", true, U'!'},
        {"CODE%", "CODE", true},
        {"%E_U%", "château", true},
        {"%EAU", "EAUX ET EAU", true},
        {"%EAU", "EAUX ET EAUX", false},
        {"%MER%", "\xE9mer", true},
        {"%É%", "\xC3\xC3\xA9", true},
        {"%aaa%b", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dbase::LikePattern(c.pattern, c.escape).matches(c.text), c.matches)
            << c.pattern << " / " << c.text;
}

// The same statements through the virtual table's own matching and through the function alone
// (a computed left side is never handed to the table) give the same rows.
class LikePushdownTest : public DbfFixture {};

TEST_F(LikePushdownTest, RawMatchingAgreesWithTheFunction) {
    const std::vector<std::string> subjects = {
        "L'EAU DOUCE",
        "LA VIE DANS L'EAU",
        "château d'eau",
        "RÉSEAUX ET EAUX",
        "ÉLÈVES ET ÉCOLE",
        "les élèves",
        "GARÇON",
        "CHEF-D'ŒUVRE",
        "les oeuvres",
        "  BLANCS DEVANT",
        "BLANCS DERRIÈRE",
        "",
        "100% COTON",
        "A_B",
        "ÀÉÎÕÜ àéîõü",
        "MÉTÉO DU JOUR",
        "eau",
        "EAU",
        "AU",
        "E",
        "EAUEAUEAUEAUEAUEAUEAUEAUEAUEAUEAUEAUEAUEAUEAUEAUEA",
        "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXEA",
        "FIN DU CHAMP EAU",
        "ÿ et Ÿ",
        "ŠKODA",
        "Ñandú",
    };
    // Deleted records must stay out either way.
    writeDocuments(subjects);
    DBFHandle table = DBFOpen("document.dbf", "r+b");
    DBFMarkRecordDeleted(table, 2, 1);
    DBFClose(table);
    const std::vector<std::string> patterns = {
        "%EAU%", "%eau%",   "%ÉLÈVE%",     "%ELEVE%", "%œuvre%", "%OE%",     "%garcon%",
        "%Ç%",   "EAU",     "EAU%",        "%EAU",    "%% %%",   "% ",       " %",
        "%  %",  "%DEVANT", "BLANCS%",     "%",       "",        "_",        "___",
        "%!%%",  "%100%%",  "%\\_%",       "%A_B%",   "%_B%",    "%X%EA",    "%EAEA%",
        "%EA",   "%DU%",    "%CHAMP EAU%", "%Ÿ%",     "%y%",     "%S%KODA%", "%ñ%",
        "%€%",   "%Ж%",     "%\"%",        "%''%",    "%'%",     "E",        "%E%A%U%",
    };
    for (const std::string& pattern : patterns) {
        std::string literal;
        for (const char c : pattern) {
            literal += c;
            if (c == '\'')
                literal += '\'';
        }
        const std::string pushed =
            "select NUMERO from 'document.dbf' where sujet like '" + literal + "'";
        const std::string computed = "select NUMERO from 'document.dbf' where (sujet || '') "
                                     "like '" +
                                     literal + "'";
        EXPECT_EQ(rows(pushed), rows(computed)) << pattern;
    }
    EXPECT_EQ(rows("select NUMERO from 'document.dbf' where sujet like '%EAU%'").size(), 7u);
    // Several constraints on one table, and one bound as a parameter.
    EXPECT_EQ(rows("select NUMERO from 'document.dbf' where sujet like ? and numero like 'D1%'",
                   {"%EAU%"}),
              (Lines{"D1", "D17", "D18"}));
    EXPECT_EQ(rows("select NUMERO from 'document.dbf' where sujet like null"), Lines{});
    // An OR of LIKEs, as the book search sends, gives its rows in file order.
    EXPECT_EQ(rows("select NUMERO from 'document.dbf' where sujet like '%COTON%' OR  numero like "
                   "'%2' OR  sujet like '%DOUCE%'"),
              (Lines{"D1", "D2", "D12", "D13", "D22"}));
}

TEST_F(LikePushdownTest, EscapeFormMatchesWildcardsLiterally) {
    writeDocuments({"100% COTON", "1000 COTONS", "A_B", "AXB"});
    EXPECT_EQ(rows("select SUJET from 'document.dbf' where sujet like '100!%%' escape '!'"),
              Lines{"100% COTON"});
    EXPECT_EQ(rows("select SUJET from 'document.dbf' where sujet like 'a\\_b' escape '\\'"),
              Lines{"A_B"});
    EXPECT_EQ(errorOf("select * from 'document.dbf' where sujet like 'a' escape 'xy'"),
              "Le caractère d'échappement de LIKE doit être un seul caractère");
}

TEST_F(LikePushdownTest, CodePagesOfTheDosEraMatchTheirAccentedBytes) {
    const std::vector<std::string> words = {"ÉLèVE", "élève", "ECOLE", "Ça", "ÿ"};
    for (const int page : {437, 850}) {
        std::vector<Row> records;
        for (const auto& word : words)
            records.push_back({encode(word, page)});
        const std::string name = std::string("dos") + std::to_string(page) + ".dbf";
        writeTable(name, {{"MOT", 'C', 10}}, records, page == 437 ? 0x01 : 0x02);
        for (const std::string pattern : {"%ELEVE%", "%e%", "%ç%", "_A", "%Y%"})
            EXPECT_EQ(rows("select MOT from '" + name + "' where mot like '" + pattern + "'"),
                      rows("select MOT from '" + name + "' where mot || '' like '" + pattern + "'"))
                << name << " " << pattern;
        EXPECT_EQ(rows("select MOT from '" + name + "' where mot like '%ELEVE%'"),
                  (Lines{"ÉLèVE", "élève"}));
    }
}

} // namespace
