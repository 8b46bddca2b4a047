/*
 * Runs StrToInt over tables of accepted and refused texts. Accepted ones must give a 32-bit signed
 * value from decimal digits or from hexadecimal digits after a dollar sign; refused ones must
 * raise EConvertError with a French message that quotes the text.
 */
#include "platform/core/IntegerConversion.h"

#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

TEST(StrToInt, AcceptsDecimalAndDollarHexadecimal) {
    // $E4FEFD is 228 * 65536 + 254 * 256 + 253 = 15007485. Hexadecimal digits fill the 32 bits
    // directly, so $FFFFFFFF is -1, and a minus sign still applies to them. Leading zeros do not
    // count against the size.
    const struct {
        const char* text;
        std::int32_t value;
    } cases[] = {
        {"15007485", 15007485},
        {"$E4FEFD", 15007485},
        {"$e4fefd", 15007485},
        {"   15007485", 15007485},
        {"+12", 12},
        {"-16", -16},
        {"0", 0},
        {"-0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"$FFFFFFFF", -1},
        {"$80000000", INT32_MIN},
        {"-$10", -16},
        {"0000000000012", 12},
        {"$0002E1FFFF", 48365567},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
}

TEST(StrToInt, RefusesAnythingElseQuotingTheText) {
    // Blanks are accepted before the number but not after it. 2147483648 is one above the largest
    // value, and $1FFFFFFFF needs 33 bits.
    const char* refused[] = {"",           " ",           "12a",        "12 ",
                             "1 2",        "$",           "-",          "+-1",
                             "2147483648", "-2147483649", "$1FFFFFFFF", "0x10",
                             "1.5",        "$G0",         "1e3",        "99999999999999999999"};
    for (const char* text : refused) {
        try {
            StrToInt(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.message(),
                      std::string("'") + text + "' n'est pas une valeur entière correcte");
        }
    }
}

// A value's control bytes would vanish from the message, or cut it short at a NUL: each shows as
// its symbol from the Control Pictures block.
TEST(StrToInt, ShowsControlBytesOfTheRefusedTextAsSymbols) {
    // The NUL case passes its length, 5, since a plain literal would end at the NUL, and it is
    // split in two because \034 would be read as one octal character. Bytes 0xE8 and 0x80 are
    // printable in Windows-1252 and show as è and €.
    const std::pair<std::string, const char*> cases[] = {
        {std::string("12\0"
                     "34",
                     5),
         "'12␀34'"},
        {std::string("\0", 1), "'␀'"},
        {"\t12", "'␉12'"},
        {"1\r\n2", "'1␍␊2'"},
        {"\x1F\x7F", "'␟␡'"},
        {"Coll\xE8ge \x80", "'Collège €'"},
    };
    for (const auto& [bytes, quoted] : cases) {
        SCOPED_TRACE(quoted);
        try {
            StrToInt(ShortString::fromBytes(bytes));
            ADD_FAILURE() << "accepted";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.message(),
                      std::string(quoted) + " n'est pas une valeur entière correcte");
        }
    }
}
