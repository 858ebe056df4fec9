/*
 * Clears a 12 by 16 grid of tiles diagonally, each tile's value falling as its column plus row
 * grows.
 */
#include "stage/scene/TransitionFadeTR.h"

namespace stage {

TransitionFadeTR* TransitionFadeTR::create(float duration, Scene* scene) {
    auto* t = new TransitionFadeTR();
    if (!t->initWithDuration(duration, scene)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

void TransitionFadeTR::drawTransition(Renderer* renderer, float t) {
    const int cols = 12, rows = 16;
    // Tile (0, 0) gets 1 and tile (11, 15) gets 0.
    drawTilesShrinkingAway(renderer, t, cols, rows, [](int c, int r) { return 1.f - (c + r) / float(cols + rows - 2); });
}

}  // namespace stage
