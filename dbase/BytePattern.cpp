#include "dbase/BytePattern.h"

#include "dbase/WildcardMatch.h"

namespace dbase {

namespace {

struct ByteText {
    const std::uint8_t* at;
    const std::uint8_t* end;
    const std::uint8_t* folded;
    bool atEnd() const { return at >= end; }
    std::int16_t peek() const { return folded[*at]; }
    void advance() { ++at; }
};

} // namespace

bool BytePattern::matches(const char* data, std::size_t length) const {
    if (m_matchesNothing)
        return false;
    const auto* begin = reinterpret_cast<const std::uint8_t*>(data);
    return wildcardMatch<std::int16_t>(m_elements, ByteText{begin, begin + length, m_folded},
                                       AnyOne, AnyRun);
}

} // namespace dbase
