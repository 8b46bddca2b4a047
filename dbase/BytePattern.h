#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dbase {

// A LIKE pattern over the raw bytes of one code page, compared through its folded bytes, so that
// a table is searched without building a text value for each row. A ligature's byte is read as
// its two letters, as LikePattern reads its character.
class BytePattern {
public:
    // True when the field bytes (trailing blanks already removed) match the whole pattern.
    bool matches(const char* data, std::size_t length) const;
    // False when a field whose bytes, trailing blanks included, are `field` cannot match: a
    // pattern that starts with a letter needs it (or a ligature that starts with it) first.
    bool mayMatchField(std::string_view field) const {
        return m_leading < 0 || field.empty() ||
               m_folded[static_cast<std::uint8_t>(field.front())] == m_leading;
    }
    // True when some letter of the pattern has no byte in the code page: nothing matches.
    bool matchesNothing() const { return m_matchesNothing; }
    // When the pattern is '%' + letters + '%', those letters as folded bytes; otherwise empty.
    const std::string& containedLiteral() const { return m_contained; }
    const std::uint8_t* foldedBytes() const { return m_folded; }

    // Where the contained literal's letter at this index stands when the literal starts at
    // byte 0 of a text: before any pair of letters that one ligature byte may hold, letters
    // and bytes keep step. The literal's last letter when it holds no such pair.
    std::size_t anchorIndex() const { return m_anchor; }
    // The fewest bytes the contained literal takes in a text: one per possible ligature less.
    std::size_t shortestSpan() const { return m_shortestSpan; }
    // When the contained literal starts at `at` (possibly on the second letter of a ligature
    // there), the end of the bytes it takes; nullptr otherwise. Reads nothing from `end` on.
    const std::uint8_t* literalEndAt(const std::uint8_t* at, const std::uint8_t* end) const;

    static constexpr std::int16_t AnyOne = -1;
    static constexpr std::int16_t AnyRun = -2;

private:
    friend class LikePattern;
    void findLiteral(bool ligatures);
    void findLeadingLetter();

    std::vector<std::int16_t> m_elements;
    std::int16_t m_leading = AnyOne; // the first element when it is a letter
    const std::uint8_t* m_folded = nullptr;
    const std::uint8_t* m_second = nullptr;
    bool m_matchesNothing = false;
    std::string m_contained;
    std::size_t m_anchor = 0;
    std::size_t m_shortestSpan = 0;
};

} // namespace dbase
