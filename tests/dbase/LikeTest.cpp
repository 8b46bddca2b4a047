// The engine's LIKE: the folding of letters, the patterns, and the virtual table's own matching
// of LIKE on raw bytes, which must give the rows the function gives.
#include "DbfFixture.h"
#include "dbase/CodePage.h"
#include "dbase/Folding.h"
#include "dbase/LikeFunction.h"
#include "dbase/LikePattern.h"

#include <cstring>
#include <shapefil.h>

namespace {

using Lines = std::vector<std::string>;

// Checks LIKE from its smallest part upwards: the folding of one character, the folded bytes of
// the code pages, the folded keys, the pattern matcher, and at last whole SQL statements. The
// statement tests write a table, then ask the same question twice, once with the bare column on
// the left of LIKE and once with the column joined to an empty string, and want the same rows.
// Several also fix the expected rows, since two equal answers could both be wrong. A ligature
// folds to two letters, and this runs through every level.
TEST(Folding, LettersLoseCaseAndAccents) {
    struct Case {
        const char* letters;
        char32_t first;
        // Stays 0 for a character that folds to one letter; only the ligatures below set it.
        char32_t second = 0;
    };
    // Not everything is reduced: ß stays ß rather than SS, and Й keeps its breve, so it does not
    // become И.
    for (const Case c :
         {Case{"EeÉÈÊËéèêë", U'E'}, Case{"AaÀÁÂÃÄÅàáâãäå", U'A'}, Case{"CcÇç", U'C'},
          Case{"IiÌÍÎÏìíîï", U'I'}, Case{"OoÒÓÔÕÖØòóôõöø", U'O'}, Case{"UuÙÚÛÜùúûü", U'U'},
          Case{"YyÝýÿŸ", U'Y'}, Case{"NnÑñ", U'N'}, Case{"SsŠš", U'S'}, Case{"ZzŽž", U'Z'},
          Case{"Œœ", U'O', U'E'}, Case{"Ææ", U'A', U'E'}, Case{"ß", U'ß'}, Case{"1", U'1'},
          Case{"'", U'\''}, Case{"%", U'%'}, Case{"Жж", U'Ж'}, Case{"Йй", U'Й'}}) {
        const char* at = c.letters;
        const char* end = at + std::strlen(at);
        while (at < end) {
            const char* start = at;
            // The call to nextUtf8 moves `at` past the character it reads, which is what ends the
            // loop; `start` keeps the old place so that a failure can show the character.
            const dbase::FoldedLetters folded = dbase::foldCharacter(dbase::nextUtf8(at, end));
            EXPECT_EQ(folded.first, c.first) << std::string(start, std::size_t(at - start));
            EXPECT_EQ(folded.second, c.second) << std::string(start, std::size_t(at - start));
        }
    }
}

// Ties the byte tables of a page to the folding of Unicode characters: matching on raw bytes can
// agree with matching on decoded text only if both fold alike for all 256 bytes.
TEST(Folding, EveryCodePageFoldsItsBytesLikeTheirLetters) {
    for (const int number : {437, 850, 852, 861, 865, 866, 1250, 1251, 1252, 1253, 1254}) {
        const dbase::CodePage& page = *dbase::CodePage::find(number);
        for (int byte = 0; byte < 256; ++byte) {
            const auto b = std::uint8_t(byte);
            const dbase::FoldedLetters letters = dbase::foldCharacter(page.decode(b));
            // The folded byte is decoded and folded again because it need not be the folded letter
            // itself; it is enough that it stands for the same first letter.
            EXPECT_EQ(dbase::foldCharacter(page.decode(page.folded(b))).first, letters.first)
                << number << " " << byte;
            EXPECT_EQ(page.secondLetter(b), letters.second) << number << " " << byte;
            // A folded byte is never above its source, as when e (65h) gives E (45h).
            EXPECT_LE(page.folded(b), b);
        }
    }
}

// Two texts must share a key exactly when one, taken as a pattern, matches the other. An index on
// keys would otherwise find other rows than LIKE does. Trailing blanks are dropped from keys but
// inner ones count, so "L EAU" and "L'EAU" stay apart.
TEST(Folding, KeysAreEqualExactlyWhenLikeWithoutWildcardsMatches) {
    EXPECT_EQ(dbase::foldedKey("Le Cœur des dunes  "), "LE COEUR DES DUNES");
    EXPECT_EQ(dbase::foldedKey("Cæsar"), "CAESAR");
    EXPECT_EQ(dbase::foldedKey("   "), "");
    // Values as the engine gives them: no trailing blanks, no wildcards.
    const std::vector<std::string> words = {
        "COEUR", "cœur",  "CŒUR",  "Coeur", "COUR", "CAESAR", "cæsar", "élève", "ELEVE", "ÉLÈVES",
        "L'EAU", "l'eau", "L EAU", "",      " A",   "A",      "Жук",   "жук",   "ß",     "SS"};
    for (const std::string& a : words)
        for (const std::string& b : words)
            EXPECT_EQ(dbase::foldedKey(a) == dbase::foldedKey(b), dbase::LikePattern(a).matches(b))
                << a << " / " << b;
}

TEST(LikePattern, MatchesWholeTextsWithWildcards) {
    struct Case {
        const char* pattern;
        const char* text;
        bool matches;
        // By default no character escapes, so only the cases that name '!' can take a wildcard
        // literally.
        char32_t escape = dbase::LikePattern::NoEscape;
    };
    // An underscore takes one folded letter, so Œ needs two: "C__UR" matches CŒUR and "C_UR" does
    // not. A match may also begin or end inside a ligature: "%CO%" finds the C and O of "CŒ",
    // while "%CO" fails because the E is left over. Near the end, texts with broken UTF-8 must
    // still match on their sound part, and the long run of a's makes "%aaa%b" try many places
    // before it fails.
    const Case cases[] = {
        {"%EAU%", "L'eau douce", true},
        {"%EAU%", "Château", true},
        {"%eau%", "RÉSEAUX", true},
        {"%ELEVE%", "les élèves", true},
        {"%ŒUVRE%", "les oeuvres", true},
        {"%OEUVRE%", "LES CHEFS-D'ŒUVRE DU LOUVRE", true},
        {"%COEUR%", "LE CŒUR ET LA CIRCULATION DU SANG", true},
        {"CŒUR", "Coeur", true},
        {"coeur", "CŒUR", true},
        {"CAESAR", "cæsar", true},
        {"%Æ%", "AE", true},
        {"C__UR", "CŒUR", true},
        {"C_UR", "CŒUR", false},
        {"%EUR", "CŒUR", true},
        {"%CO%", "CŒ", true},
        {"%CO", "CŒ", false},
        {"_E%", "Œil", true},
        {"__", "æ", true},
        {"_", "æ", false},
        {"%E%", "œ", true},
        {"%OEU%", "œœu", true},
        {"%OE%", "COUR", false},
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

// Subjects are numbered from D1 in file order. They cover accents, blanks at the start, an empty
// field, literal wildcards, and matches at the very start or end of the text.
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
    // Record 2 counts from zero, so this deletes D3, "château d'eau", which "%EAU%" would
    // otherwise match. The table must be closed before the queries so that the mark is in the file
    // they read.
    DBFHandle table = DBFOpen("document.dbf", "r+b");
    DBFMarkRecordDeleted(table, 2, 1);
    DBFClose(table);
    // No ESCAPE clause follows these patterns, so the backslash and the exclamation mark in them
    // are ordinary characters. "%€%" and "%Ж%" hold characters found in no subject, and must
    // simply give no rows.
    const std::vector<std::string> patterns = {
        "%EAU%", "%eau%",   "%ÉLÈVE%",     "%ELEVE%", "%œuvre%", "%OE%",     "%garcon%",
        "%Ç%",   "EAU",     "EAU%",        "%EAU",    "%% %%",   "% ",       " %",
        "%  %",  "%DEVANT", "BLANCS%",     "%",       "",        "_",        "___",
        "%!%%",  "%100%%",  "%\\_%",       "%A_B%",   "%_B%",    "%X%EA",    "%EAEA%",
        "%EA",   "%DU%",    "%CHAMP EAU%", "%Ÿ%",     "%y%",     "%S%KODA%", "%ñ%",
        "%€%",   "%Ж%",     "%\"%",        "%''%",    "%'%",     "E",        "%E%A%U%",
    };
    // Quotes are doubled to stay inside the SQL literal: the pattern %'% is sent as '%''%'.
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
    // Seven rows: D1, D2, D4, D17, D18, D21 and D23. D3 would be the eighth, but it is deleted.
    EXPECT_EQ(rows("select NUMERO from 'document.dbf' where sujet like '%EAU%'").size(), 7u);
    // Several constraints on one table, and one bound as a parameter.
    EXPECT_EQ(rows("select NUMERO from 'document.dbf' where sujet like ? and numero like 'D1%'",
                   {"%EAU%"}),
              (Lines{"D1", "D17", "D18"}));
    // A comparison with NULL is NULL, not true, so no row passes, not even the empty subject.
    EXPECT_EQ(rows("select NUMERO from 'document.dbf' where sujet like null"), Lines{});
    // An OR of LIKEs, as the book search sends, gives its rows in file order.
    EXPECT_EQ(rows("select NUMERO from 'document.dbf' where sujet like '%COTON%' OR  numero like "
                   "'%2' OR  sujet like '%DOUCE%'"),
              (Lines{"D1", "D2", "D12", "D13", "D22"}));
}

// In '100!%%' the first percent sign is literal and the second a wildcard, so "1000 COTONS" stays
// out. The escape must be one character, and 'xy' raises an error instead of using its first.
TEST_F(LikePushdownTest, EscapeFormMatchesWildcardsLiterally) {
    writeDocuments({"100% COTON", "1000 COTONS", "A_B", "AXB"});
    EXPECT_EQ(rows("select SUJET from 'document.dbf' where sujet like '100!%%' escape '!'"),
              Lines{"100% COTON"});
    // C++ reduces the doubled backslash to one, and SQL literals give it no meaning of their own,
    // so the pattern is a\_b.
    EXPECT_EQ(rows("select SUJET from 'document.dbf' where sujet like 'a\\_b' escape '\\'"),
              Lines{"A_B"});
    EXPECT_EQ(errorOf("select * from 'document.dbf' where sujet like 'a' escape 'xy'"),
              "Le caractère d'échappement de LIKE doit être un seul caractère");
}

TEST_F(LikePushdownTest, APatternTooLongIsRefusedAsTheFunctionRefusesIt) {
    writeDocuments({"EAU"});
    // One character over the limit. Both left sides must give the same error, so that the way a
    // statement is run does not show.
    const std::string pattern(std::size_t(dbase::MaxLikePatternLength) + 1, '%');
    for (const std::string left : {"sujet", "sujet || ''"})
        EXPECT_EQ(errorOf("select * from 'document.dbf' where " + left + " like '" + pattern + "'"),
                  "Motif LIKE ou GLOB trop long")
            << left;
    // Without its first character the pattern has exactly the longest length allowed, which is
    // accepted and matches.
    EXPECT_EQ(
        rows("select NUMERO from 'document.dbf' where sujet like '" + pattern.substr(1) + "'"),
        Lines{"D1"});
}

TEST_F(LikePushdownTest, CodePagesOfTheDosEraMatchTheirAccentedBytes) {
    // "ÉLèVE" mixes cases because code page 437 has É and è but no È; a word must be writable in
    // both pages to serve here.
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
        // Fixed rows guard against both forms missing the accented bytes together. ECOLE stays
        // out, having no ELEVE in it.
        EXPECT_EQ(rows("select MOT from '" + name + "' where mot like '%ELEVE%'"),
                  (Lines{"ÉLèVE", "élève"}));
    }
}

// Œ and Æ match OE and AE, both ways and in any case, in every code page the engine reads:
// through the table's own matching, the function alone, and the ESCAPE form that the
// master-detail tables send. Words a page cannot write are left out of its table.
TEST_F(LikePushdownTest, LigaturesAreTheirTwoLettersInEveryCodePage) {
    const std::vector<std::string> words = {"LE CŒUR ET LA CIRCULATION DU SANG",
                                            "LES CHEFS-D'ŒUVRE DU LOUVRE",
                                            "Coeur",
                                            "cœur",
                                            "Cæsar",
                                            "CAESAR",
                                            "ŒIL",
                                            "AE",
                                            "COUR"};
    struct Case {
        const char* pattern;
        // Indexes are in ascending order because the expected rows are compared in file order.
        std::vector<int> matching; // indexes into words
    };
    // COUR is index 8 and the only match of "C_UR", since CŒUR counts as five letters. It also
    // matches "%CO%", but not "%O_U%", where a letter must stand between O and U.
    const Case cases[] = {
        {"%COEUR%", {0, 2, 3}},    {"%CŒUR%", {0, 2, 3}},   {"coeur", {2, 3}},
        {"%OEUVRE%", {1}},         {"C__UR", {2, 3}},       {"C_UR", {8}},
        {"%EUR%", {0, 2, 3}},      {"%CO%", {0, 2, 3, 8}},  {"%CAE%", {4, 5}},
        {"cæsar", {4, 5}},         {"%ESAR", {4, 5}},       {"_E%", {0, 1, 6, 7}},
        {"%OE%", {0, 1, 2, 3, 6}}, {"%O_U%", {0, 1, 2, 3}}, {"%Æ%", {4, 5, 7}},
    };
    // Each code page goes with the byte that writeTable puts in the header, from which the engine
    // must learn how to read the table.
    const std::pair<int, int> pages[] = {{437, 0x01},  {850, 0x02},  {852, 0x64},  {861, 0x67},
                                         {865, 0x66},  {866, 0x65},  {1250, 0xC8}, {1251, 0xC9},
                                         {1252, 0x57}, {1253, 0xCB}, {1254, 0xCA}};
    for (const auto& [page, driver] : pages) {
        std::vector<Row> records;
        std::vector<bool> written;
        for (const std::string& word : words) {
            const std::string bytes = encode(word, page);
            // A question mark in the encoded bytes shows that the page lacks a letter. The test
            // works because no word contains one of its own.
            written.push_back(bytes.find('?') == std::string::npos);
            // The dash keeps one record per word and matches none of the patterns.
            records.push_back({written.back() ? bytes : std::string("-")});
        }
        const std::string name = "page" + std::to_string(page) + ".dbf";
        writeTable(name, {{"MOT", 'C', 40}}, records, driver);
        const std::string from = "select MOT from '" + name + "' where ";
        for (const Case& c : cases) {
            Lines expected;
            // Page 850 has æ but no œ, so there "%COEUR%" expects only "Coeur", while "%CAE%"
            // still expects both "Cæsar" and "CAESAR".
            for (const int index : c.matching)
                if (written[std::size_t(index)])
                    expected.push_back(words[std::size_t(index)]);
            const std::string pattern = c.pattern;
            EXPECT_EQ(rows(from + "mot like '" + pattern + "'"), expected)
                << page << " " << pattern;
            EXPECT_EQ(rows(from + "mot || '' like '" + pattern + "'"), expected)
                << page << " " << pattern;
        }
        Lines hearts;
        for (const int index : {2, 3})
            if (written[std::size_t(index)])
                hearts.push_back(words[std::size_t(index)]);
        // The pattern has no wildcards, so it wants the whole cell: "Coeur" and "cœur" but not the
        // longer title. It holds Œ even for pages that cannot write that letter, where "Coeur"
        // must still be found.
        EXPECT_EQ(rows(from + "mot like ? escape '\\'", {"CŒUR"}), hearts) << page;
    }
}

} // namespace
