/*
 * Clears a 12 by 16 grid of tiles row by row, tiles of one row sharing a value.
 */
#include "stage/scene/TransitionFadeDown.h"

namespace stage {

TransitionFadeDown* TransitionFadeDown::create(float duration, Scene* scene) {
    auto* t = new TransitionFadeDown();
    if (!t->initWithDuration(duration, scene)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

void TransitionFadeDown::drawTransition(Renderer* renderer, float t) {
    const int cols = 12, rows = 16;
    // Row 0 gets 1 and row 15 gets 0.
    drawTilesShrinkingAway(renderer, t, cols, rows, [](int, int r) { return 1.f - r / float(rows - 1); });
}

}  // namespace stage
