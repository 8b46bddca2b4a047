/*
 * Converts text to a signed 32-bit integer or throws. StrToInt hands the bytes to parse, which
 * strips leading spaces and the sign and picks the base; parseDigits then accumulates the digits
 * under a limit. A failure comes back as an empty optional, and StrToInt alone turns it into an
 * exception.
 */
#include "IntegerConversion.h"

#include "Exceptions.h"

#include <QString>
#include <cctype>
#include <limits>
#include <optional>

namespace {

std::optional<std::uint64_t> parseDigits(std::string_view digits, unsigned base,
                                         std::uint64_t limit) {
    if (digits.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : digits) {
        const unsigned char u = static_cast<unsigned char>(c);
        unsigned digit;
        if (std::isdigit(u))
            digit = u - '0';
        else if (base == 16 && std::isxdigit(u))
            digit = static_cast<unsigned>(std::tolower(u) - 'a' + 10);
        else
            return std::nullopt;
        value = value * base + digit;
        // Tested after each digit, so value is at most limit before the next multiplication; with
        // the 32-bit limits passed here the 64-bit sum cannot overflow, however long the text.
        if (value > limit)
            return std::nullopt;
    }
    return value;
}

std::optional<std::int32_t> parse(std::string_view text) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(start);
    const bool negative = text.front() == '-';
    if (negative || text.front() == '+')
        text.remove_prefix(1);
    if (!text.empty() && text.front() == '$') {
        const auto pattern =
            parseDigits(text.substr(1), 16, std::numeric_limits<std::uint32_t>::max());
        if (!pattern)
            return std::nullopt;
        const auto value = static_cast<std::int32_t>(static_cast<std::uint32_t>(*pattern));
        // Negated as unsigned, where 0 minus 80000000h wraps to itself; negating the lowest signed
        // value would overflow. "-$FFFFFFFF" is the pattern of -1 negated, so 1.
        return negative ? static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(value)) : value;
    }
    // The negative side reaches one further: "-2147483648" is accepted, "2147483648" is not.
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    const auto magnitude = parseDigits(text, 10, limit);
    if (!magnitude)
        return std::nullopt;
    // Widened to 64 bits because 2147483648 has to exist as a positive number before it is
    // negated.
    const auto value = static_cast<std::int64_t>(*magnitude);
    return static_cast<std::int32_t>(negative ? -value : value);
}

// The text as a message quotes it: a control byte would vanish, and a NUL would end the message,
// so each shows as its symbol of the Control Pictures block (U+2400 to U+241F, U+2421 for DEL).
std::string visible(const ShortString& text) {
    QString shown = text.toQString();
    for (QChar& c : shown) {
        if (c.unicode() < 0x20)
            c = QChar(char16_t(0x2400 + c.unicode()));
        else if (c.unicode() == 0x7F)
            c = QChar(char16_t(0x2421));
    }
    return shown.toStdString();
}

} // namespace

std::int32_t StrToInt(const ShortString& text) {
    if (const auto value = parse(text.bytes()))
        return *value;
    std::string message = "'";
    message.append(visible(text)).append("' n'est pas une valeur entière correcte");
    throw EConvertError(message);
}
