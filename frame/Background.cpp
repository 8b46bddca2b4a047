/*
 * Loads the optional background picture and repeats it over a form. A failed load gives a null
 * pointer, which the tiling accepts, so the result can be passed straight on.
 */
#include "Background.h"

#include "dbase/FileLookup.h"
#include "platform/controls/TBitmap.h"
#include "platform/controls/TForm.h"

std::unique_ptr<TBitmap> loadBackground() {
    // Copied from an old disk the name may be in capitals, as the tables' names may.
    const std::optional<std::string> path = dbase::findIgnoringCase("Fond.bmp");
    if (!path)
        return nullptr;
    auto background = std::make_unique<TBitmap>();
    try {
        background->LoadFromFile(ShortString::fromUtf8(*path));
    } catch (...) {
        return nullptr;
    }
    return background;
}

void tileBackground(TForm& form, const TBitmap* background) {
    if (!background)
        return;
    const int w = background->Width();
    const int h = background->Height();
    // A zero size would make the divisions below divide by zero.
    if (w == 0 || h == 0)
        return;
    // The <= adds the partly visible last tile: a width of 250 with tiles of 100 gives columns 0,
    // 1 and 2.
    for (int column = 0; column <= form.Width() / w; ++column)
        for (int row = 0; row <= form.Height() / h; ++row)
            form.Canvas().Draw(column * w, row * h, *background);
}
