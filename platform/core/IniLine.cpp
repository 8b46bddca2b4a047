/*
 * Cuts a settings file's bytes into lines and sorts each line by kind. A reader starts at
 * firstLine, gets a line's bounds from spanAt, builds an IniLine from the bytes between begin and
 * end, and goes on at next. Names and values are views into the caller's bytes, which must outlive
 * the IniLine.
 */
#include "IniLine.h"

namespace {

constexpr std::string_view Blanks = " \t\r";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::string_view unquoted(std::string_view value) {
    // The size test keeps a lone quote, which is both front and back, as a value of one character.
    const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                        value.back() == value.front();
    return quoted ? value.substr(1, value.size() - 2) : value;
}

} // namespace

IniLine::IniLine(std::string_view line) {
    const std::string_view text = trimmed(line);
    if (text.empty() || text.front() == ';')
        return;
    if (text.front() == '[') {
        const std::size_t close = text.find(']');
        m_kind = close == std::string_view::npos ? Kind::BrokenSection : Kind::Section;
        if (m_kind == Kind::Section)
            m_name = trimmed(text.substr(1, close - 1));
        return;
    }
    // Searched in line, not in the trimmed text, so that the offset counts leading blanks: "  a=1"
    // gives 4.
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return;
    m_kind = Kind::Entry;
    m_name = trimmed(line.substr(0, equals));
    m_value = unquoted(trimmed(line.substr(equals + 1)));
    m_valueOffset = equals + 1;
}

std::size_t IniLine::firstLine(std::string_view content) {
    return content.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0;
}

IniLine::Span IniLine::spanAt(std::string_view content, std::size_t begin) {
    const std::size_t lf = content.find('\n', begin);
    // Without a line feed, end and next are both the content's size, which ends a reader's loop.
    Span span{begin, lf == std::string_view::npos ? content.size() : lf,
              lf == std::string_view::npos ? content.size() : lf + 1};
    if (span.end > span.begin && content[span.end - 1] == '\r')
        --span.end;
    return span;
}
