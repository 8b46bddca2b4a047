#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dbase {

class CodePage;
class BytePattern;

// A LIKE pattern: '%' matches any run of characters, '_' any one character, and every other
// character matches itself without regard to case or accents (see foldLetter).
class LikePattern {
public:
    static constexpr char32_t NoEscape = 0xFFFFFFFF;

    // Compiles a UTF-8 pattern. After `escape`, '%', '_' and the escape character stand for
    // themselves.
    explicit LikePattern(std::string_view utf8Pattern, char32_t escape = NoEscape);

    // True when the UTF-8 `text` matches the whole pattern.
    bool matches(std::string_view text) const;
    // The same pattern over the bytes of a table written in `codePage`.
    BytePattern forCodePage(const CodePage& codePage) const;

    // Pattern elements: folded letters, or one of these two.
    static constexpr char32_t AnyOne = 0xFFFFFFFE;
    static constexpr char32_t AnyRun = 0xFFFFFFFF;

private:
    std::vector<char32_t> m_elements;
};

// A LIKE pattern over the raw bytes of one code page, compared through its folded bytes, so that
// a table is searched without building a text value for each row.
class BytePattern {
public:
    // True when the field bytes (trailing blanks already removed) match the whole pattern.
    bool matches(const char* data, std::size_t length) const;
    // True when some letter of the pattern has no byte in the code page: nothing matches.
    bool matchesNothing() const { return m_matchesNothing; }
    // When the pattern is '%' + letters + '%', those letters as folded bytes; otherwise empty.
    const std::string& containedLiteral() const { return m_contained; }
    const std::uint8_t* foldedBytes() const { return m_folded; }

    static constexpr std::int16_t AnyOne = -1;
    static constexpr std::int16_t AnyRun = -2;

private:
    friend class LikePattern;
    std::vector<std::int16_t> m_elements;
    const std::uint8_t* m_folded = nullptr;
    bool m_matchesNothing = false;
    std::string m_contained;
};

// Decodes the UTF-8 character at `at`, moving past it; a byte that starts no valid sequence
// stands for U+FFFD on its own.
char32_t nextUtf8(const char*& at, const char* end);

} // namespace dbase
