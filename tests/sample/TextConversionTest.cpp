/*
 * Checks utf8ToWindows1252 from both sides: the first test compares the exact bytes it returns,
 * the second the reason in the CatalogueError it throws. Each runs a table of cases with non-fatal
 * checks, so one bad case does not hide the rest.
 */
#include "tools/makecatalogue/TextConversion.h"

#include "tools/makecatalogue/CatalogueError.h"

#include <gtest/gtest.h>

TEST(TextConversionTest, GivesOneWindows1252BytePerCharacter) {
    // The euro sign takes three bytes in UTF-8 but only one, 0x80, here.
    const std::pair<std::string, std::string> cases[] = {
        {"L'EAU DANS LE MONDE", "L'EAU DANS LE MONDE"},
        {"RÉVOLUTION FRANÇAISE", "R\xC9VOLUTION FRAN\xC7"
                                 "AISE"},
        {"CHÂTEAUX FORTS", "CH\xC2TEAUX FORTS"},
        {"CŒUR, Sœur", "C\x8CUR, S\x9Cur"},
        {"10 € « Mange ! »", "10 \x80 \xAB Mange ! \xBB"},
        {"?", "?"},
        {"", ""},
    };
    for (const auto& [utf8, bytes] : cases)
        EXPECT_EQ(utf8ToWindows1252(utf8), bytes) << utf8;
}

TEST(TextConversionTest, RefusesWhatAFieldCannotHold) {
    const std::pair<std::string, std::string> cases[] = {
        {"\xC3", "UTF-8"},         // cut sequence
        {"\xC0\xAF", "UTF-8"},     // overlong form
        {"\xED\xA0\x80", "UTF-8"}, // surrogate
        {"\xFF", "UTF-8"},
        {"Ā", "U+0100"},               // not in the code page
        {"ligne\tsuivante", "U+0009"}, // control character
        {"a\nb", "U+000A"},
    };
    for (const auto& [text, reason] : cases) {
        try {
            // Has to throw; a return falls through to ADD_FAILURE, and an exception of another
            // type ends the test.
            utf8ToWindows1252(text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const CatalogueError& error) {
            EXPECT_NE(std::string(error.what()).find(reason), std::string::npos) << error.what();
        }
    }
}
