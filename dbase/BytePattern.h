#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace dbase {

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

} // namespace dbase
