#include "dbase/LikePattern.h"

#include "dbase/CodePage.h"
#include "dbase/Folding.h"
#include "dbase/WildcardMatch.h"

namespace dbase {

namespace {

// The text as folded letters; a ligature gives two, its second one `pending` after the first.
struct Utf8Text {
    const char* at;
    const char* end;
    char32_t current = 0;
    char32_t pending = 0;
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
        const FoldedLetters letters = foldCharacter(nextUtf8(next, end));
        current = letters.first;
        pending = letters.second;
    }
    bool atEnd() const { return at >= end; }
    char32_t peek() const { return current; }
    // True on the first letter of a ligature.
    bool inLigature() const { return pending != 0; }
    void advance() {
        if (pending != 0) {
            current = pending;
            pending = 0;
            return;
        }
        at = next;
        load();
    }
};

// True when `text` matches the elements after the first '%', up to the final '%' or the end.
bool restMatches(const std::vector<char32_t>& elements, Utf8Text text) {
    for (std::size_t p = 1; p < elements.size(); ++p) {
        const char32_t element = elements[p];
        if (element == LikePattern::AnyRun)
            return true; // the final '%'
        if (text.atEnd() || (element != LikePattern::AnyOne && element != text.peek()))
            return false;
        text.advance();
    }
    return text.atEnd();
}

} // namespace

LikePattern::LikePattern(std::string_view utf8Pattern, char32_t escape) {
    const char* at = utf8Pattern.data();
    const char* end = at + utf8Pattern.size();
    while (at < end) {
        char32_t character = nextUtf8(at, end);
        if (character == escape && at < end) {
            addLetters(nextUtf8(at, end));
        } else if (character == U'%') {
            // A run of '%' means no more than one.
            if (m_elements.empty() || m_elements.back() != AnyRun)
                m_elements.push_back(AnyRun);
        } else if (character == U'_') {
            m_elements.push_back(AnyOne);
        } else {
            addLetters(character);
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

void LikePattern::addLetters(char32_t character) {
    const FoldedLetters letters = foldCharacter(character);
    m_elements.push_back(letters.first);
    if (letters.second != 0)
        m_elements.push_back(letters.second);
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
        if ((byte | 0x20) != wanted && byte < 0xC0)
            continue;
        Utf8Text text(at, end);
        if (restMatches(m_elements, text))
            return true;
        // The rest may also start on a ligature's second letter.
        if (text.inLigature()) {
            text.advance();
            if (restMatches(m_elements, text))
                return true;
        }
    }
    return false;
}

BytePattern LikePattern::forCodePage(const CodePage& codePage) const {
    BytePattern bytes;
    bytes.m_folded = codePage.foldedBytes().data();
    bytes.m_second = codePage.secondLetters().data();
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
    bytes.findLiteral(codePage.hasLigatures());
    bytes.findLeadingLetter();
    return bytes;
}

} // namespace dbase
