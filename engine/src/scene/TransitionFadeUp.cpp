/*
 * Clears a 12 by 16 grid of tiles row by row, tiles of one row sharing a value.
 */
#include "stage/scene/TransitionFadeUp.h"

namespace stage {

TransitionFadeUp* TransitionFadeUp::create(float duration, Scene* scene) {
    auto* t = new TransitionFadeUp();
    if (!t->initWithDuration(duration, scene)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

void TransitionFadeUp::drawTransition(Renderer* renderer, float t) {
    const int cols = 12, rows = 16;
    // Row 0 gets 0 and row 15 gets 1.
    drawTilesShrinkingAway(renderer, t, cols, rows, [](int, int r) { return r / float(rows - 1); });
}

}  // namespace stage
