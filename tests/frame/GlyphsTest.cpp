/*
 * Draws each button picture and icon and checks its pixels: size, pixel format, palette,
 * transparency, and that no two pictures come out equal. Two tables pair a label for failure
 * messages with a drawing function, and the tests loop over them, so a new picture is covered once
 * it has a row. The colour and border rules sit in one helper that the 16-pixel and the 32-pixel
 * tests share.
 */
#include "frame/Glyphs.h"

#include <QSet>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct Picture {
    const char* name;
    QImage (*draw)();
};

// A function listed here must return a 32 by 16 image: the normal picture in the left half, its
// grey counterpart in the right.
const std::vector<Picture> buttonPictures = {{"printer", glyphPrinter},
                                             {"open door", glyphOpenDoor},
                                             {"question mark", glyphQuestionMark},
                                             {"open book", glyphOpenBook},
                                             {"magnifier", glyphMagnifier},
                                             {"theme", glyphTheme},
                                             {"sheet of text", glyphSheetOfText},
                                             {"walking figure", glyphWalkingFigure}};

const std::vector<Picture> icons = {{"document search", iconDocumentSearch},
                                    {"book search", iconBookSearch}};

// The sixteen colours of a VGA display: a 16-colour picture has no other and no partial alpha.
const QSet<QRgb> vgaColours = {
    0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080, 0xff008080, 0xffc0c0c0,
    0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00, 0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff};

// Checks the square picture at x `left` of `image`: it shows something, keeps a transparent
// border pixel, and every pixel is transparent or one of the sixteen colours.
void expectSixteenColourPicture(const QImage& image, int left, int size) {
    int opaque = 0;
    bool transparentBorder = false;
    for (int y = 0; y < size; ++y)
        for (int x = left; x < left + size; ++x) {
            const QRgb pixel = image.pixel(x, y);
            const bool onBorder = x == left || x == left + size - 1 || y == 0 || y == size - 1;
            if (qAlpha(pixel) == 0) {
                transparentBorder = transparentBorder || onBorder;
                continue;
            }
            ++opaque;
            EXPECT_TRUE(vgaColours.contains(pixel))
                << "pixel " << x << "," << y << " is " << std::hex << pixel;
        }
    // Strictly more than an eighth of the square must be opaque: over 32 of 256 pixels at size 16,
    // over 128 of 1024 at size 32.
    EXPECT_GT(opaque, size * size / 8);
    EXPECT_TRUE(transparentBorder);
}

} // namespace

TEST(GlyphsTest, ButtonPicturesHoldANormalAndAGreyedImageOfTheSameShape) {
    for (const Picture& picture : buttonPictures) {
        SCOPED_TRACE(picture.name);
        const QImage image = picture.draw();
        // A wrong size ends the test at once, because the loops below read fixed coordinates up to
        // x 31 and y 15.
        ASSERT_EQ(image.size(), QSize(32, 16));
        EXPECT_EQ(image.format(), QImage::Format_ARGB32);
        // Only the left half is held to the sixteen colours. In the right half any level of grey
        // passes.
        expectSixteenColourPicture(image, 0, 16);
        bool differs = false;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const QRgb normal = image.pixel(x, y);
                const QRgb disabled = image.pixel(x + 16, y);
                ASSERT_EQ(qAlpha(disabled), qAlpha(normal)) << "pixel " << x << "," << y;
                if (qAlpha(disabled) == 0)
                    continue;
                EXPECT_TRUE(qRed(disabled) == qGreen(disabled) &&
                            qGreen(disabled) == qBlue(disabled))
                    << "pixel " << x << "," << y << " is " << std::hex << disabled;
                // One opaque pixel that changed is enough for the whole picture.
                differs = differs || disabled != normal;
            }
        EXPECT_TRUE(differs);
    }
}

TEST(GlyphsTest, IconsAreSixteenColourSquaresOf32Pixels) {
    for (const Picture& icon : icons) {
        SCOPED_TRACE(icon.name);
        const QImage image = icon.draw();
        ASSERT_EQ(image.size(), QSize(32, 32));
        EXPECT_EQ(image.format(), QImage::Format_ARGB32);
        expectSixteenColourPicture(image, 0, 32);
    }
}

TEST(GlyphsTest, EveryPictureIsItsOwn) {
    std::vector<Picture> all = buttonPictures;
    all.insert(all.end(), icons.begin(), icons.end());
    // Starting j after i compares each pair once: ten pictures make 45 pairs. A button image and
    // an icon already differ in size, so the pixels decide only within each table.
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j)
            EXPECT_NE(all[i].draw(), all[j].draw()) << all[i].name << " and " << all[j].name;
}
