/*
 * Cuts a glyph strip into equal images; count must not be zero, which glyphCount() ensures. 33
 * pixels by 2 gives 16 each.
 */
#include "Glyphs.h"

#include "platform/controls/TBitmap.h"

int glyphCount(int numGlyphs) {
    return numGlyphs >= 1 && numGlyphs <= 4 ? numGlyphs : 1;
}

QImage glyphImage(const TBitmap& glyph, int count, int index) {
    if (glyph.Empty())
        return {};
    const int width = glyph.Width() / count;
    return glyph.image().copy(index * width, 0, width, glyph.Height());
}
