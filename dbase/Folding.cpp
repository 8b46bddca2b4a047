#include "dbase/Folding.h"

#include "dbase/CodePage.h"

#include <QChar>
#include <QString>
#include <array>
#include <memory>

namespace dbase {

namespace {

// Letters below this value are folded through a table built once; above it only the case goes.
constexpr char32_t TableEnd = 0x2000;

bool marksAreAccents(char32_t unicode) {
    // Latin, Greek and the Latin extensions: a mark on these letters is an accent. In Cyrillic
    // a breve or a diaeresis makes another letter, so those keep their marks.
    return unicode < 0x0250 || (unicode >= 0x0370 && unicode < 0x0400) ||
           (unicode >= 0x1E00 && unicode < 0x2000);
}

char32_t withoutAccent(char32_t unicode) {
    // Letters whose stroke is not a combining mark, so no decomposition strips it.
    switch (unicode) {
    case 0x00D8: // Ø
    case 0x00F8:
        return U'O';
    case 0x0110: // Đ
    case 0x0111:
        return U'D';
    case 0x0141: // Ł
    case 0x0142:
        return U'L';
    case 0x0131: // dotless i
        return U'I';
    case 0x017F: // long s
        return U'S';
    default:
        break;
    }
    char32_t base = unicode;
    for (int depth = 0; depth < 4; ++depth) {
        const QChar character(static_cast<char16_t>(base));
        if (character.decompositionTag() != QChar::Canonical)
            break;
        const QString parts = character.decomposition();
        if (parts.isEmpty() || !parts.at(0).isLetter())
            break;
        base = parts.at(0).unicode();
    }
    return base;
}

char32_t upper(char32_t unicode) {
    if (unicode > 0xFFFF)
        return unicode;
    return QChar(static_cast<char16_t>(unicode)).toUpper().unicode();
}

struct FoldTable {
    std::array<char16_t, TableEnd> letters{};
    FoldTable() {
        for (char32_t unicode = 0; unicode < TableEnd; ++unicode) {
            char32_t folded = unicode;
            if (marksAreAccents(unicode))
                folded = withoutAccent(folded);
            folded = upper(folded);
            letters[unicode] = static_cast<char16_t>(folded);
        }
    }
};

// The ligatures that are read as two letters: Æ æ Œ œ, all ending in E.
bool isLigature(char32_t unicode) {
    return unicode == 0x00C6 || unicode == 0x00E6 || unicode == 0x0152 || unicode == 0x0153;
}

} // namespace

FoldedLetters foldCharacter(char32_t unicode) {
    if (unicode < 0x80)
        return {(unicode >= U'a' && unicode <= U'z') ? unicode - 0x20 : unicode, 0};
    if (isLigature(unicode))
        return {(unicode == 0x00C6 || unicode == 0x00E6) ? U'A' : U'O', U'E'};
    static const auto table = std::make_unique<FoldTable>();
    if (unicode < TableEnd)
        return {table->letters[unicode], 0};
    return {upper(unicode), 0};
}

std::string foldedKey(std::string_view utf8) {
    std::string key;
    key.reserve(utf8.size());
    const char* at = utf8.data();
    const char* end = at + utf8.size();
    while (at < end) {
        const FoldedLetters letters = foldCharacter(nextUtf8(at, end));
        appendUtf8(letters.first, key);
        if (letters.second != 0)
            appendUtf8(letters.second, key);
    }
    while (!key.empty() && (key.back() == ' ' || key.back() == '\0'))
        key.pop_back();
    return key;
}

} // namespace dbase
