#pragma once

// Helpers shared by the buttons that show a glyph: NumGlyphs images of equal width side by side,
// the normal one first, then the disabled one.

#include <QImage>

class TBitmap;

// The number of images a NumGlyphs setting gives: from 1 to 4, other values taken as 1.
int glyphCount(int numGlyphs);
// Image `index` (from 0) of a glyph holding `count` images; null for an empty glyph.
QImage glyphImage(const TBitmap& glyph, int count, int index);
