#pragma once

#include "platform/controls/TCustomControl.h"

enum TBevelCut { bvNone, bvLowered, bvRaised };

// A filled rectangle in Color with an outer and an inner bevel, BevelWidth pixels each, and its
// caption centred. It holds controls and takes no focus.
class TCustomPanel : public TCustomControl {
public:
    TBevelCut BevelInner() const { return m_bevelInner; }
    void setBevelInner(TBevelCut bevel);
    TBevelCut BevelOuter() const { return m_bevelOuter; }
    void setBevelOuter(TBevelCut bevel);
    int BevelWidth() const { return m_bevelWidth; }
    void setBevelWidth(int width);

protected:
    explicit TCustomPanel(TComponent* owner);

    void paint(QPainter& painter) override;
    // Fills and draws the bevels; the rectangle left inside them.
    QRect paintFrame(QPainter& painter);

private:
    TBevelCut m_bevelInner = bvNone;
    TBevelCut m_bevelOuter = bvRaised;
    int m_bevelWidth = 1;
};
