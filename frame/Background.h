#pragma once

#include <memory>

class TBitmap;
class TForm;

// The background picture "Fond.bmp" of the current folder, its name found whatever its case
// (the exact name first), or nullptr when it cannot be loaded for any reason (missing,
// unreadable, not a bitmap): a form without a background is normal.
std::unique_ptr<TBitmap> loadBackground();

// Tiles the background over the form, column after column, counting the tiles from the
// window's outer size so that they always cover the client area. Nothing without a bitmap or
// with an empty one.
void tileBackground(TForm& form, const TBitmap* background);
