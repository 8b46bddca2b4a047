#pragma once

#include "platform/controls/TBitmap.h"
#include "platform/controls/TGraphicControl.h"

// A button that never takes the focus, showing its glyph (and its caption, if any) on a raised
// face that sinks while it is pressed. A click raises OnClick.
//
// The glyph holds NumGlyphs images of equal width side by side: the first for the normal
// button, the second (when there is one) for the disabled button.
class TSpeedButton : public TGraphicControl {
public:
    explicit TSpeedButton(TComponent* owner);

    const TBitmap& Glyph() const { return m_glyph; }
    void setGlyph(const TBitmap& glyph);
    int NumGlyphs() const { return m_numGlyphs; }
    // From 1 to 4; other values are taken as 1.
    void setNumGlyphs(int numGlyphs);

    // The image shown now: the normal one, or the disabled one when the button is disabled.
    QImage shownGlyph() const;

protected:
    bool widgetEvent(QEvent& event) override;
    void paint(QPainter& painter) override;

private:
    TBitmap m_glyph;
    int m_numGlyphs = 1;
    bool m_down = false;
};
