#pragma once

#include "platform/controls/TBitmap.h"
#include "platform/controls/TButton.h"

// A push button showing a glyph beside its caption (the glyph alone when it has none). The
// glyph holds NumGlyphs images side by side: normal, then disabled.
class TBitBtn : public TButton {
public:
    explicit TBitBtn(TComponent* owner);

    const TBitmap& Glyph() const { return m_glyph; }
    void setGlyph(const TBitmap& glyph);
    int NumGlyphs() const { return m_numGlyphs; }
    // From 1 to 4; other values are taken as 1.
    void setNumGlyphs(int numGlyphs);

private:
    void updateIcon();

    TBitmap m_glyph;
    int m_numGlyphs = 1;
};
