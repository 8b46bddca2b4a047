/*
 * Splits a declared type at its first parenthesis into an upper-case name and the number that
 * follows.
 */
#include "ColumnType.h"

#include <cctype>

namespace {

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

} // namespace

ColumnType ColumnType::parse(std::string_view declared) {
    ColumnType type;
    const std::size_t open = declared.find('(');
    for (const char c : trimmed(declared.substr(0, open)))
        type.name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (open == std::string_view::npos)
        return type;
    // For "NUMERIC(9,0)" this is "9,0)": the loop below takes the 9 and stops at the comma.
    std::string_view arguments = trimmed(declared.substr(open + 1));
    int width = 0;
    bool digits = false;
    for (const char c : arguments) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            break;
        // The test precedes the multiplication, so the largest value computed is 1000009; a longer
        // number leaves the width at -1.
        if (width > 100000) // no column is that wide: keep the number from overflowing
            return type;
        width = width * 10 + (c - '0');
        digits = true;
    }
    // "CHAR()" has no digit and keeps -1, whereas "CHAR(0)" gives 0.
    if (digits)
        type.width = width;
    return type;
}
