/*
 * Checks that ShortString holds at most 255 characters, one Windows-1252 byte each, however the
 * text was put together. The conversions to and from UTF-8, QString and the buffer with a leading
 * length byte are compared with known bytes.
 */
#include "platform/core/ShortString.h"

#include <QString>
#include <gtest/gtest.h>
#include <string>

namespace {

ShortString repeat(char c, std::size_t count) {
    return ShortString::fromBytes(std::string(count, c));
}

} // namespace

TEST(ShortString, KeepsTheFirst255CharactersOfEveryAssemblage) {
    EXPECT_EQ(repeat('a', 300).length(), 255u);
    ShortString text = repeat('a', 250);
    // 250 + 7 makes 257 characters, so the last two, g and h, are dropped without an error.
    text += "bcdefgh";
    EXPECT_EQ(text.length(), 255u);
    EXPECT_EQ(text.bytes().substr(250), "bcdef");
    EXPECT_EQ((repeat('x', 200) + repeat('y', 55)).length(), 255u);
    EXPECT_EQ((repeat('x', 200) + repeat('y', 56)).bytes().back(), 'y');
    EXPECT_EQ((repeat('x', 255) + "z").bytes().back(), 'x');
}

TEST(ShortString, CountsCharactersNotUtf8Bytes) {
    const ShortString text("Résultat élargi");
    EXPECT_EQ(text.length(), 15u);
    // Indexes start at 0 and count characters: é is the single byte 0xE9 here, though it takes two
    // bytes in UTF-8.
    EXPECT_EQ(static_cast<unsigned char>(text[1]), 0xE9);
    EXPECT_EQ(text.toUtf8(), "Résultat élargi");
    EXPECT_EQ(text.toQString(), QString::fromUtf8("Résultat élargi"));
}

TEST(ShortString, MapsTheWindows1252UpperHalf) {
    const ShortString text = ShortString::fromQString(QString::fromUtf8("€œŒ’…ÿ"));
    EXPECT_EQ(text.bytes(), "\x80\x9C\x8C\x92\x85\xFF");
    EXPECT_EQ(text.toQString(), QString::fromUtf8("€œŒ’…ÿ"));
}

TEST(ShortString, ReplacesCharactersOutsideTheCodePage) {
    // Each of the five Greek letters and the arrow becomes one question mark; the space is kept.
    EXPECT_EQ(ShortString::fromUtf8("Ελλάς ←").bytes(), "????? ?");
}

TEST(ShortString, CutsLongUnicodeTextAtCharacters) {
    const ShortString text = ShortString::fromQString(QString(300, QChar(0xE9)));
    EXPECT_EQ(text.length(), 255u);
    EXPECT_EQ(static_cast<unsigned char>(text[254]), 0xE9);
}

TEST(ShortString, LeftTakesAtMostTheWholeText) {
    const ShortString level("AB1234");
    EXPECT_EQ(level.left(4), ShortString("AB12"));
    EXPECT_EQ(level.left(10), level);
    EXPECT_EQ(level.left(0), ShortString());
}

TEST(ShortString, GoesThroughTheLengthPrefixedBuffer) {
    unsigned char buffer[ShortString::BufferSize];
    // Fills the buffer with a value other than zero, so that fromBuffer has to stop at the length
    // byte and cannot lean on a zero after the text. é lands at index 3, behind the length, L and
    // the apostrophe.
    std::fill(std::begin(buffer), std::end(buffer), 0xAA);
    const ShortString text("L'école");
    text.toBuffer(buffer);
    EXPECT_EQ(buffer[0], 7);
    EXPECT_EQ(buffer[3], 0xE9);
    EXPECT_EQ(ShortString::fromBuffer(buffer), text);

    repeat('z', 255).toBuffer(buffer);
    EXPECT_EQ(buffer[0], 255);
    EXPECT_EQ(ShortString::fromBuffer(buffer).length(), 255u);

    // The buffer still holds the 255 z, so the empty result can come from the length byte alone.
    ShortString().toBuffer(buffer);
    EXPECT_TRUE(ShortString::fromBuffer(buffer).isEmpty());
}
