/*
 * Keeps the active balloons in order of activation, so that when the last one goes, the one
 * activated before it shows the hints again.
 */
#include "TBalloonHint.h"

#include "platform/controls/HintFilter.h"

#include <algorithm>
#include <vector>

namespace {

// The active balloons, the last activated at the back.
std::vector<TBalloonHint*> activeBalloons;

} // namespace

TBalloonHint::TBalloonHint(TComponent* owner) : TComponent(owner) {}

TBalloonHint::~TBalloonHint() {
    // Takes the balloon off the list, or current() could return a destroyed object.
    setActive(false);
}

void TBalloonHint::setActive(bool active) {
    if (active == m_active)
        return;
    m_active = active;
    std::erase(activeBalloons, this);
    if (active) {
        activeBalloons.push_back(this);
        HintFilter::instance();
    } else {
        HintFilter::hideAny();
    }
}

TBalloonHint* TBalloonHint::current() {
    return activeBalloons.empty() ? nullptr : activeBalloons.back();
}

int TBalloonHint::maxWidthFor(int screenWidth) const {
    // With -4, a screen 1920 pixels wide gives 480; 0 allows the full width.
    if (m_maxWidth < 0)
        return screenWidth / -m_maxWidth;
    return m_maxWidth > 0 ? m_maxWidth : screenWidth;
}
