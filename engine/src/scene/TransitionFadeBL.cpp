/*
 * Clears a 12 by 16 grid of tiles diagonally, each tile's value growing with its column plus row.
 */
#include "stage/scene/TransitionFadeBL.h"

namespace stage {

TransitionFadeBL* TransitionFadeBL::create(float duration, Scene* scene) {
    auto* t = new TransitionFadeBL();
    if (!t->initWithDuration(duration, scene)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

void TransitionFadeBL::drawTransition(Renderer* renderer, float t) {
    const int cols = 12, rows = 16;
    // The largest sum is 11 + 15 = 26, giving 1.
    drawTilesShrinkingAway(renderer, t, cols, rows, [](int c, int r) { return (c + r) / float(cols + rows - 2); });
}

}  // namespace stage
