/*
 * Turns the raw bytes of record fields into trimmed text, numbers, dates and logicals. The
 * functions keep no state, and the parsers report unreadable input through their result.
 * characterValue and parseNumber share one trimming helper, whose result is a view into the
 * caller's bytes, valid only while those are.
 */
#include "dbase/FieldValue.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

namespace dbase {

std::string_view withoutTrailingBlanks(std::string_view bytes) {
    std::size_t length = bytes.size();
    // Eight bytes at a time through the padding of wide fields: a byte is a blank or a NUL
    // exactly when it reads 20h with the 20h bit set.
    constexpr std::uint64_t Blanks = 0x2020202020202020u;
    while (length >= sizeof Blanks) {
        std::uint64_t last;
        std::memcpy(&last, bytes.data() + length - sizeof last, sizeof last);
        // Zero bytes where the word holds a blank or a NUL.
        const std::uint64_t kept = (last | Blanks) ^ Blanks;
        // Take "AB" and six blanks on a little-endian machine: the last characters are the high
        // bytes, so 48 zero bits plus one from the B give 49 / 8 = 6 blanks, and two bytes remain.
        if (kept != 0) {
            // The blanks at the word's end are the zero bytes on its side of the last kept one.
            const int blanks = std::endian::native == std::endian::little
                                   ? std::countl_zero(kept) / 8
                                   : std::countr_zero(kept) / 8;
            return bytes.substr(0, length - std::size_t(blanks));
        }
        length -= sizeof last;
    }
    while (length > 0 && (bytes[length - 1] == ' ' || bytes[length - 1] == '\0'))
        --length;
    return bytes.substr(0, length);
}

CharacterValue characterValue(std::string_view bytes) {
    const std::string_view value = withoutTrailingBlanks(bytes);
    // Whole words, the last one overlapping the one before it: one pass, no byte loop.
    constexpr std::uint64_t HighBits = 0x8080808080808080u;
    std::uint64_t high = 0;
    std::uint64_t word;
    if (value.size() >= sizeof word) {
        for (std::size_t at = 0; at + sizeof word <= value.size(); at += sizeof word) {
            std::memcpy(&word, value.data() + at, sizeof word);
            high |= word;
        }
        // For 11 bytes the loop covers 0 to 7 and this load 3 to 10, so nothing beyond the value
        // is read.
        std::memcpy(&word, value.data() + value.size() - sizeof word, sizeof word);
        high |= word;
    } else {
        for (const char c : value)
            high |= static_cast<std::uint8_t>(c);
    }
    // The flag is true when no byte has its top bit set, which means plain ASCII; an empty value
    // counts as such.
    return {value, (high & HighBits) == 0};
}

NumberValue parseNumber(std::string_view bytes) {
    std::size_t begin = 0;
    while (begin < bytes.size() && (bytes[begin] == ' ' || bytes[begin] == '\0'))
        ++begin;
    std::string_view text = withoutTrailingBlanks(bytes.substr(begin));
    NumberValue value;
    if (text.empty())
        return value;
    bool negative = false;
    if (text[0] == '+' || text[0] == '-') {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    // Left to itself, from_chars would accept "inf", "nan" and a second minus sign; this test
    // admits only a digit or a point.
    if (text.empty() || !((text[0] >= '0' && text[0] <= '9') || text[0] == '.'))
        return value;
    bool integral = true;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            integral = false;
            break;
        }
    }
    const char* end = text.data() + text.size();
    if (integral) {
        std::uint64_t magnitude = 0;
        const auto [at, error] = std::from_chars(text.data(), end, magnitude);
        // A magnitude above INT64_MAX, such as 9223372036854775808, falls through and is parsed as
        // a Real, at a double's precision.
        if (error == std::errc() && at == end && magnitude <= std::uint64_t(INT64_MAX)) {
            value.kind = NumberValue::Integer;
            value.integer = negative ? -std::int64_t(magnitude) : std::int64_t(magnitude);
            return value;
        }
    }
    double real = 0;
    const auto [at, error] = std::from_chars(text.data(), end, real, std::chars_format::general);
    // The whole text must be consumed, so "12a" is refused, and so is a number too large for a
    // double. value then keeps the kind it started with.
    if (error != std::errc() || at != end || !std::isfinite(real))
        return value;
    value.kind = NumberValue::Real;
    value.real = negative ? -real : real;
    return value;
}

// Rewrites "20240229" as "2024-02-29", ten characters with no NUL after them, and leaves out
// untouched when it returns false. The table lets 29 February through, and the leap-year test then
// refuses 19000229.
bool parseDate(std::string_view bytes, char (&out)[10]) {
    if (bytes.size() != 8)
        return false;
    int digits[8];
    for (int i = 0; i < 8; ++i) {
        if (bytes[i] < '0' || bytes[i] > '9')
            return false;
        digits[i] = bytes[i] - '0';
    }
    const int year = digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3];
    const int month = digits[4] * 10 + digits[5];
    const int day = digits[6] * 10 + digits[7];
    static constexpr int DaysIn[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year == 0 || month < 1 || month > 12 || day < 1 || day > DaysIn[month - 1])
        return false;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (month == 2 && day == 29 && !leap)
        return false;
    const char pattern[10] = {bytes[0], bytes[1], bytes[2], bytes[3], '-',
                              bytes[4], bytes[5], '-',      bytes[6], bytes[7]};
    for (int i = 0; i < 10; ++i)
        out[i] = pattern[i];
    return true;
}

// -1 marks a byte that is neither true nor false, a blank included.
int parseLogical(char byte) {
    switch (byte) {
    case 'T':
    case 't':
    case 'Y':
    case 'y':
        return 1;
    case 'F':
    case 'f':
    case 'N':
    case 'n':
        return 0;
    default:
        return -1;
    }
}

} // namespace dbase
