#pragma once

#include "platform/core/ShortString.h"

#include <QImage>

// A picture in memory: empty when created, then loaded from a Windows bitmap file or built from
// an image drawn by the program.
class TBitmap {
public:
    TBitmap() = default;

    // Loads a Windows BMP file (a name relative to the current folder); it is drawn opaque, any
    // alpha channel ignored. A missing or unreadable file raises EInOutError, a file that is not
    // a readable bitmap EInvalidOperation, each with a French message naming the file; the
    // bitmap is then left as it was.
    void LoadFromFile(const ShortString& fileName);

    int Width() const { return m_image.width(); }
    int Height() const { return m_image.height(); }
    bool Empty() const { return m_image.isNull(); }

    // A bitmap holding a copy of the image (a glyph, an icon).
    static TBitmap fromImage(const QImage& image);
    const QImage& image() const { return m_image; }

private:
    QImage m_image;
};
