#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace dbase {

// One of the single-byte code pages that dBase tables are written in. Bytes below 80h are ASCII
// in every one of them; the upper half comes from the page's standard mapping.
class CodePage {
public:
    // The code page numbered `number` (437, 850, 852, 861, 865, 866, 1250 to 1254), or nullptr.
    static const CodePage* find(int number);
    // The code page a table's language-driver byte names, or 0 when the byte names none.
    static int fromLanguageDriver(std::uint8_t driverId);

    int number() const { return m_number; }
    // The Unicode value of `byte` (U+FFFD for the few bytes a page leaves unassigned).
    char32_t decode(std::uint8_t byte) const { return m_unicode[byte]; }
    // Appends the UTF-8 form of `bytes` to `out`.
    void appendUtf8(std::string_view bytes, std::string& out) const;
    // The most UTF-8 bytes one byte of a page becomes.
    static constexpr std::size_t LongestUtf8 = 3;
    // Writes the UTF-8 form of `bytes` to `out`, which holds LongestUtf8 bytes for each of them;
    // gives the length written.
    std::size_t writeUtf8(std::string_view bytes, char* out) const;
    // The byte that stands for every byte of the same folded letter (see foldCharacter); for a
    // ligature, the byte of its first letter. Two bytes match in LIKE exactly when their folded
    // bytes and their second letters are equal.
    std::uint8_t folded(std::uint8_t byte) const { return m_folded[byte]; }
    const std::array<std::uint8_t, 256>& foldedBytes() const { return m_folded; }
    // For a ligature's byte, the folded byte of its second letter; 0 for every other byte.
    std::uint8_t secondLetter(std::uint8_t byte) const { return m_second[byte]; }
    const std::array<std::uint8_t, 256>& secondLetters() const { return m_second; }
    // True when some byte of the page is a ligature.
    bool hasLigatures() const { return m_hasLigatures; }
    // The folded byte of the folded letter `letter`, or -1 when no byte of the page folds to it.
    int foldedByteOf(char32_t letter) const;
    // True when every byte of `bytes` is ASCII, so that the bytes are already UTF-8.
    static bool isAscii(std::string_view bytes);

private:
    CodePage(int number, const std::array<char16_t, 128>& upperHalf);

    int m_number;
    std::array<char32_t, 256> m_unicode{};
    // The UTF-8 form of each byte, up to three bytes, and its length.
    std::array<std::array<char, 3>, 256> m_utf8{};
    std::array<std::uint8_t, 256> m_utf8Length{};
    std::array<std::uint8_t, 256> m_folded{};
    std::array<std::uint8_t, 256> m_second{};
    std::array<char32_t, 256> m_foldedLetter{};
    bool m_hasLigatures = false;

    friend struct CodePageTables;
};

// Decodes the UTF-8 character at `at`, moving past it; a byte that starts no valid sequence
// stands for U+FFFD on its own.
char32_t nextUtf8(const char*& at, const char* end);
// Appends the UTF-8 form of one Unicode value.
void appendUtf8(char32_t unicode, std::string& out);

} // namespace dbase
