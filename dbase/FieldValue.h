#pragma once

#include <cstdint>
#include <string_view>

namespace dbase {

// The value of a field's bytes, as SQL sees it. Helpers for the virtual table.

// The field's bytes without their trailing blanks (and the NULs some writers pad with).
std::string_view withoutTrailingBlanks(std::string_view bytes);

// A character field's value: its bytes without trailing blanks, and whether all of them are
// ASCII, and so already UTF-8.
struct CharacterValue {
    std::string_view bytes;
    bool ascii;
};
CharacterValue characterValue(std::string_view bytes);

// A number field: all blanks, '*' fill or anything unreadable gives Null.
struct NumberValue {
    enum Kind { Null, Integer, Real } kind = Null;
    std::int64_t integer = 0;
    double real = 0;
};
NumberValue parseNumber(std::string_view bytes);

// A date field: YYYYMMDD gives YYYY-MM-DD in `out` and true; blanks, zeros or an impossible
// date give false.
bool parseDate(std::string_view bytes, char (&out)[10]);

// A logical field: 1 for T t Y y, 0 for F f N n, -1 (NULL) for '?', a blank or anything else.
int parseLogical(char byte);

} // namespace dbase
