#pragma once

#include "platform/controls/LabelControl.h"

enum TShadowPosition { spLeftTop, spLeftBottom, spRightBottom, spRightTop };

// A label whose text has a shadow: the text drawn first in ShadowColor, ShadowSize pixels
// towards ShadowPos, then the text itself over it.
//
// It is a graphic control of its own line, not a TLabel: class tests keep the two apart.
class TRxCustomLabel : public LabelControl {
public:
    TColor ShadowColor() const { return m_shadowColor; }
    void setShadowColor(TColor shadowColor);
    int ShadowSize() const { return m_shadowSize; }
    void setShadowSize(int shadowSize);
    TShadowPosition ShadowPos() const { return m_shadowPos; }
    void setShadowPos(TShadowPosition shadowPos);

protected:
    explicit TRxCustomLabel(TComponent* owner);

    void paint(QPainter& painter) override;
    // The caption's size with room for the shadow.
    QSize fittedSize() const override;

private:
    // The offset of the shadow from the text.
    QPoint shadowOffset() const;

    TColor m_shadowColor = clBtnHighlight;
    int m_shadowSize = 1;
    TShadowPosition m_shadowPos = spLeftTop;
};
