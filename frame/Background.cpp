#include "Background.h"

#include "platform/controls/TBitmap.h"
#include "platform/controls/TForm.h"

std::unique_ptr<TBitmap> loadBackground() {
    auto background = std::make_unique<TBitmap>();
    try {
        background->LoadFromFile("Fond.bmp");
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
    if (w == 0 || h == 0)
        return;
    for (int column = 0; column <= form.Width() / w; ++column)
        for (int row = 0; row <= form.Height() / h; ++row)
            form.Canvas().Draw(column * w, row * h, *background);
}
