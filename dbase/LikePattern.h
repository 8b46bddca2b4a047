#pragma once

#include "dbase/BytePattern.h"

#include <string_view>
#include <vector>

namespace dbase {

class CodePage;

// A LIKE pattern: '%' matches any run of letters, '_' any one letter, and every other character
// matches itself without regard to case or accents (see foldCharacter). Pattern and text are
// both read as folded letters, a ligature as its two: '_' matches half of one.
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
    // For '%' + an ASCII letter + letters or '_' [+ '%'], the usual search: that letter, whose
    // places in the text are the only ones where the rest of the pattern is tried. 0 otherwise.
    char m_firstLetter = 0;
    void addLetters(char32_t character);
};

} // namespace dbase
