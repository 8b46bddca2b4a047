#pragma once

#include "platform/controls/TCustomLabel.h"

enum TShadowPosition { spLeftTop, spLeftBottom, spRightBottom, spRightTop };

// A label whose text has a shadow: the text drawn first in ShadowColor, ShadowSize pixels
// towards ShadowPos, then the text itself over it.
//
// It is a graphic control of its own line, not a TLabel: class tests keep the two apart.
class TRxCustomLabel : public TGraphicControl {
public:
    TAlignment Alignment() const { return m_alignment; }
    void setAlignment(TAlignment alignment);
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool autoSize);
    bool Transparent() const { return m_transparent; }
    void setTransparent(bool transparent);
    TColor ShadowColor() const { return m_shadowColor; }
    void setShadowColor(TColor shadowColor);
    int ShadowSize() const { return m_shadowSize; }
    void setShadowSize(int shadowSize);
    TShadowPosition ShadowPos() const { return m_shadowPos; }
    void setShadowPos(TShadowPosition shadowPos);

protected:
    explicit TRxCustomLabel(TComponent* owner);

    void paint(QPainter& painter) override;
    void captionChanged() override;
    void fontChanged() override;
    void Loaded() override;

private:
    void adjustBounds();
    // The offset of the shadow from the text.
    QPoint shadowOffset() const;

    TAlignment m_alignment = taLeftJustify;
    bool m_autoSize = true;
    bool m_transparent = false;
    TColor m_shadowColor = clBtnHighlight;
    int m_shadowSize = 1;
    TShadowPosition m_shadowPos = spLeftTop;
};
