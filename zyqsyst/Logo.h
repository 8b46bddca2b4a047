#pragma once

#include <QPixmap>

// The family's logo: an open book on a maroon tile, lettered Z.Y.Q.
class Logo {
public:
    // The logo drawn in a square of side pixels.
    static QPixmap draw(int side);
};
