#include "dbase/LikePattern.h"

#include "dbase/CodePage.h"
#include "dbase/Folding.h"
#include "dbase/WildcardMatch.h"

namespace dbase {

namespace {

struct Utf8Text {
    const char* at;
    const char* end;
    char32_t current = 0;
    const char* next = nullptr;
    Utf8Text(const char* begin, const char* stop) : at(begin), end(stop) { load(); }
    void load() {
        if (at >= end)
            return;
        const auto byte = static_cast<unsigned char>(*at);
        // ASCII, most of every text, without the general decoding and folding.
        if (byte < 0x80) {
            next = at + 1;
            current = (byte >= 'a' && byte <= 'z') ? char32_t(byte - 0x20) : char32_t(byte);
            return;
        }
        next = at;
        current = foldLetter(nextUtf8(next, end));
    }
    bool atEnd() const { return at >= end; }
    char32_t peek() const { return current; }
    void advance() {
        at = next;
        load();
    }
};

} // namespace

char32_t nextUtf8(const char*& at, const char* end) {
    const auto lead = static_cast<std::uint8_t>(*at++);
    if (lead < 0x80)
        return lead;
    int extra = 0;
    char32_t value = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        value = lead & 0x07;
    } else {
        return 0xFFFD;
    }
    if (end - at < extra)
        return 0xFFFD;
    for (int i = 0; i < extra; ++i)
        if ((static_cast<std::uint8_t>(at[i]) & 0xC0) != 0x80)
            return 0xFFFD;
    for (int i = 0; i < extra; ++i)
        value = (value << 6) | (static_cast<std::uint8_t>(*at++) & 0x3F);
    return value;
}

LikePattern::LikePattern(std::string_view utf8Pattern, char32_t escape) {
    const char* at = utf8Pattern.data();
    const char* end = at + utf8Pattern.size();
    while (at < end) {
        char32_t character = nextUtf8(at, end);
        if (character == escape && at < end) {
            m_elements.push_back(foldLetter(nextUtf8(at, end)));
        } else if (character == U'%') {
            // A run of '%' means no more than one.
            if (m_elements.empty() || m_elements.back() != AnyRun)
                m_elements.push_back(AnyRun);
        } else if (character == U'_') {
            m_elements.push_back(AnyOne);
        } else {
            m_elements.push_back(foldLetter(character));
        }
    }
    // The shape of the usual search: one '%' first, an ASCII letter, no '%' inside.
    if (m_elements.size() >= 2 && m_elements[0] == AnyRun && m_elements[1] < 0x80 &&
        m_elements[1] != 0) {
        bool inner = false;
        for (std::size_t p = 1; p + 1 < m_elements.size(); ++p)
            inner = inner || m_elements[p] == AnyRun;
        if (!inner)
            m_firstLetter = static_cast<char>(m_elements[1]);
    }
}

bool LikePattern::matches(std::string_view text) const {
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (m_firstLetter == 0)
        return wildcardMatch<char32_t>(m_elements, Utf8Text(begin, end), AnyOne, AnyRun);
    // Only the same ASCII letter in either case, or a non-ASCII character (é for E), can be
    // where the rest starts; continuation bytes of UTF-8 start nothing.
    const auto wanted = static_cast<unsigned char>(m_firstLetter | 0x20);
    for (const char* at = begin; at < end; ++at) {
        const auto byte = static_cast<unsigned char>(*at);
        if (((byte | 0x20) == wanted || byte >= 0xC0) && restAt(at, end))
            return true;
    }
    return false;
}

bool LikePattern::restAt(const char* at, const char* end) const {
    Utf8Text text(at, end);
    for (std::size_t p = 1; p < m_elements.size(); ++p) {
        const char32_t element = m_elements[p];
        if (element == AnyRun)
            return true; // the final '%'
        if (text.atEnd() || (element != AnyOne && element != text.peek()))
            return false;
        text.advance();
    }
    return text.atEnd();
}

BytePattern LikePattern::forCodePage(const CodePage& codePage) const {
    BytePattern bytes;
    bytes.m_folded = codePage.foldedBytes().data();
    for (const char32_t element : m_elements) {
        if (element == AnyOne) {
            bytes.m_elements.push_back(BytePattern::AnyOne);
        } else if (element == AnyRun) {
            bytes.m_elements.push_back(BytePattern::AnyRun);
        } else {
            const int byte = codePage.foldedByteOf(element);
            if (byte < 0)
                bytes.m_matchesNothing = true;
            bytes.m_elements.push_back(static_cast<std::int16_t>(byte < 0 ? 0 : byte));
        }
    }
    const auto& e = bytes.m_elements;
    if (e.size() >= 3 && e.front() == BytePattern::AnyRun && e.back() == BytePattern::AnyRun) {
        std::string literal;
        for (std::size_t i = 1; i + 1 < e.size() && e[i] >= 0; ++i)
            literal += static_cast<char>(e[i]);
        if (literal.size() + 2 == e.size())
            bytes.m_contained = literal;
    }
    return bytes;
}

} // namespace dbase
