/*
 * Holds text as Windows-1252 bytes and converts it to and from UTF-8, QString and length-prefixed
 * buffers. UTF-8 input passes through fromQString, which maps each code point to one byte; the
 * factories end in fromBytes, where cut enforces the maximum length, and += cuts its result too.
 * Output goes back through toQString, with the same table read the other way. As one character is
 * one byte, lengths and cuts never split a character.
 */
#include "ShortString.h"

#include <QList>
#include <QString>
#include <algorithm>
#include <array>
#include <ostream>

namespace {

// Unicode values of the bytes 80h to 9Fh; the five bytes the code page leaves unassigned map to
// the C1 controls of the same value, as Windows maps them.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

std::string cut(std::string bytes) {
    if (bytes.size() > ShortString::MaxLength)
        bytes.resize(ShortString::MaxLength);
    return bytes;
}

} // namespace

char toWindows1252(char32_t unicode) {
    // From 0 to 7Fh and from A0h to FFh the code page and Unicode agree, so the value is the byte
    // itself.
    if (unicode < 0x80 || (unicode >= 0xA0 && unicode <= 0xFF))
        return static_cast<char>(unicode);
    const auto found = std::find(HighControls.begin(), HighControls.end(), unicode);
    if (found == HighControls.end())
        return '?';
    // The place in the table is the distance from 80h: 20ACh is at 0 and gives 80h, 0178h is at 31
    // and gives 9Fh.
    return static_cast<char>(0x80 + (found - HighControls.begin()));
}

char32_t fromWindows1252(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0)
        return HighControls[byte - 0x80];
    return byte;
}

ShortString::ShortString(const char* utf8) : ShortString(fromUtf8(utf8)) {}

ShortString ShortString::fromUtf8(std::string_view utf8) {
    return fromQString(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

ShortString ShortString::fromBytes(std::string_view windows1252) {
    ShortString text;
    text.m_bytes = cut(std::string(windows1252));
    return text;
}

ShortString ShortString::fromQString(const QString& text) {
    std::string bytes;
    // Goes through whole code points, not UTF-16 units, so a character stored as a surrogate pair
    // becomes one '?' instead of two.
    for (const char32_t unicode : text.toUcs4()) {
        if (bytes.size() == MaxLength)
            break;
        bytes += toWindows1252(unicode);
    }
    return fromBytes(bytes);
}

ShortString ShortString::fromBuffer(const unsigned char* buffer) {
    // The buffer must hold buffer[0] bytes after the length byte. That byte is at most 255, so
    // nothing is cut here.
    return fromBytes(std::string_view(reinterpret_cast<const char*>(buffer + 1), buffer[0]));
}

QString ShortString::toQString() const {
    QString text;
    text.reserve(static_cast<qsizetype>(m_bytes.size()));
    for (const char byte : m_bytes)
        text += QChar(static_cast<char16_t>(fromWindows1252(static_cast<unsigned char>(byte))));
    return text;
}

std::string ShortString::toUtf8() const {
    return toQString().toStdString();
}

void ShortString::toBuffer(unsigned char* buffer) const {
    // Clears all 256 bytes first, so nothing of an earlier, longer text remains after the new one;
    // the caller must provide the full BufferSize.
    std::fill(buffer, buffer + BufferSize, 0);
    buffer[0] = static_cast<unsigned char>(m_bytes.size());
    std::copy(m_bytes.begin(), m_bytes.end(), buffer + 1);
}

ShortString ShortString::left(std::size_t count) const {
    return fromBytes(std::string_view(m_bytes).substr(0, count));
}

ShortString& ShortString::operator+=(const ShortString& tail) {
    m_bytes = cut(m_bytes + tail.m_bytes);
    return *this;
}

ShortString operator+(ShortString head, const ShortString& tail) {
    return head += tail;
}

std::ostream& operator<<(std::ostream& out, const ShortString& text) {
    return out << text.toUtf8();
}
