#pragma once

#include "platform/controls/TSet.h"
#include "platform/core/TComponent.h"

enum TBalloonShape { bsRoundRect, bsRectangle };
enum TBalloonPosition { bpBelowRight, bpBelowLeft, bpAboveRight, bpAboveLeft };
enum TBalloonBehavior { bbNoShowMouseDown, bbUseRegions, bbHideOnPaint };
using TBalloonBehaviors = TSet<TBalloonBehavior>;

// While Active, every hint of the program shows in a balloon window: the Shape (a rounded or a
// plain rectangle) with a shadow ShadowDepth pixels deep, placed by Position next to the mouse
// pointer, the text in the default hint font on the application's hint colour (red 255, green
// 255, blue 128), framed in the window system's frame colour, wrapped to at most MaxWidth pixels
// (a negative value -n: the screen's width divided by n).
//
// Behavior: bbNoShowMouseDown, no balloon while a mouse button is down (and a press hides it);
// bbUseRegions, the window is cut to the balloon's shape; bbHideOnPaint, the balloon goes when
// what the control under it shows changes (its text, its rows, the clock's time), not at a mere
// repaint such as the caret's blink. When several are active the last one activated shows the
// hints.
class TBalloonHint : public TComponent {
public:
    explicit TBalloonHint(TComponent* owner);
    ~TBalloonHint() override;

    TBalloonShape Shape() const { return m_shape; }
    void setShape(TBalloonShape shape) { m_shape = shape; }
    TBalloonPosition Position() const { return m_position; }
    void setPosition(TBalloonPosition position) { m_position = position; }
    int ShadowDepth() const { return m_shadowDepth; }
    void setShadowDepth(int depth) { m_shadowDepth = depth; }
    int MaxWidth() const { return m_maxWidth; }
    void setMaxWidth(int maxWidth) { m_maxWidth = maxWidth; }
    TBalloonBehaviors Behavior() const { return m_behavior; }
    void setBehavior(TBalloonBehaviors behavior) { m_behavior = behavior; }
    bool Active() const { return m_active; }
    void setActive(bool active);

    // The balloon showing the hints now, or nullptr (plain hints then).
    static TBalloonHint* current();
    // The widest a balloon may be on a screen `screenWidth` pixels wide.
    int maxWidthFor(int screenWidth) const;

private:
    TBalloonShape m_shape = bsRoundRect;
    TBalloonPosition m_position = bpBelowRight;
    int m_shadowDepth = 8;
    int m_maxWidth = -4;
    TBalloonBehaviors m_behavior{bbNoShowMouseDown, bbUseRegions, bbHideOnPaint};
    bool m_active = false;
};
