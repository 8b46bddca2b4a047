#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

class QString;

// The system's text: at most 255 characters of the Windows-1252 code page, held as bytes.
// Every construction, assignment and concatenation keeps the first 255 characters.
class ShortString {
public:
    static constexpr std::size_t MaxLength = 255;
    // Size of the length-prefixed buffers through which ZYQSYST passes texts.
    static constexpr std::size_t BufferSize = MaxLength + 1;

    ShortString() = default;
    // Text written in the sources, which are UTF-8.
    ShortString(const char* utf8);

    static ShortString fromUtf8(std::string_view utf8);
    static ShortString fromBytes(std::string_view windows1252);
    static ShortString fromQString(const QString& text);
    // Byte 0 the length, then that many characters.
    static ShortString fromBuffer(const unsigned char* buffer);

    // A character outside the code page becomes '?' on the way in; on the way out every
    // character has its Unicode value.
    QString toQString() const;
    std::string toUtf8() const;
    void toBuffer(unsigned char* buffer) const;

    std::string_view bytes() const { return m_bytes; }
    std::size_t length() const { return m_bytes.size(); }
    bool isEmpty() const { return m_bytes.empty(); }
    char operator[](std::size_t index) const { return m_bytes[index]; }
    // The first count characters, or the whole text when it is shorter.
    ShortString left(std::size_t count) const;

    ShortString& operator+=(const ShortString& tail);
    friend ShortString operator+(ShortString head, const ShortString& tail);
    friend bool operator==(const ShortString&, const ShortString&) = default;

private:
    std::string m_bytes;
};

std::ostream& operator<<(std::ostream& out, const ShortString& text);

// The Windows-1252 character of a Unicode value, or '?' when the code page lacks it.
char toWindows1252(char32_t unicode);
// The Unicode value of a Windows-1252 byte.
char32_t fromWindows1252(unsigned char byte);
