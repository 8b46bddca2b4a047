#include "dbase/BytePattern.h"

#include "dbase/WildcardMatch.h"

namespace dbase {

namespace {

// The bytes as folded letters; a ligature's byte gives two, its second letter after the first.
struct ByteText {
    const std::uint8_t* at;
    const std::uint8_t* end;
    const std::uint8_t* folded;
    const std::uint8_t* second;
    bool onSecond = false;
    bool atEnd() const { return at >= end; }
    std::int16_t peek() const { return onSecond ? second[*at] : folded[*at]; }
    void advance() {
        if (!onSecond && second[*at] != 0) {
            onSecond = true;
            return;
        }
        onSecond = false;
        ++at;
    }
};

// True for a pair of folded letters that one ligature may hold: O or A, then E.
bool ligaturePair(char first, char second) {
    return (first == 'O' || first == 'A') && second == 'E';
}

} // namespace

bool BytePattern::matches(const char* data, std::size_t length) const {
    if (m_matchesNothing)
        return false;
    const auto* begin = reinterpret_cast<const std::uint8_t*>(data);
    return wildcardMatch<std::int16_t>(
        m_elements, ByteText{begin, begin + length, m_folded, m_second}, AnyOne, AnyRun);
}

void BytePattern::findLeadingLetter() {
    if (!m_elements.empty() && m_elements.front() >= 0)
        m_leading = m_elements.front();
}

void BytePattern::findLiteral(bool ligatures) {
    const auto& e = m_elements;
    if (e.size() < 3 || e.front() != AnyRun || e.back() != AnyRun)
        return;
    std::string literal;
    for (std::size_t i = 1; i + 1 < e.size() && e[i] >= 0; ++i)
        literal += static_cast<char>(e[i]);
    if (literal.size() + 2 != e.size())
        return;
    m_contained = literal;
    m_anchor = literal.size() - 1;
    m_shortestSpan = literal.size();
    if (!ligatures)
        return;
    for (std::size_t i = literal.size() - 1; i-- > 0;) {
        if (ligaturePair(literal[i], literal[i + 1])) {
            m_anchor = i;
            --m_shortestSpan;
        }
    }
}

const std::uint8_t* BytePattern::literalEndAt(const std::uint8_t* at,
                                              const std::uint8_t* end) const {
    const auto* literal = reinterpret_cast<const std::uint8_t*>(m_contained.data());
    const std::size_t length = m_contained.size();
    std::size_t i = 0;
    if (at < end && m_second[*at] != 0 && m_second[*at] == literal[0]) {
        i = 1; // from the ligature's second letter
        ++at;
    }
    for (; i < length; ++at) {
        if (at >= end || m_folded[*at] != literal[i++])
            return nullptr;
        const std::uint8_t second = m_second[*at];
        // A ligature's second letter, unless the literal ends on its first.
        if (second != 0 && i < length && second != literal[i++])
            return nullptr;
    }
    return at;
}

} // namespace dbase
