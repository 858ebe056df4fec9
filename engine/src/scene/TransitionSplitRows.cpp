/*
 * Cuts the outgoing scene into three rows that slide off sideways in alternating directions,
 * baring the incoming scene drawn beneath.
 */
#include "stage/scene/TransitionSplitRows.h"

#include <algorithm>
#include <cmath>

namespace stage {

TransitionSplitRows* TransitionSplitRows::create(float duration, Scene* scene) {
    auto* t = new TransitionSplitRows();
    if (!t->initWithDuration(duration, scene)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

void TransitionSplitRows::drawTransition(Renderer* renderer, float t) {
    Size win = windowSize();
    // Eased in and out: t = 0.25 gives 0.125 and t = 0.75 gives 0.875, so rows start and stop
    // gently.
    float e = t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    drawSceneDirect(renderer, In, AffineTransform::identity());
    const int rows = 3;
    float h = win.height / rows;
    for (int r = 0; r < rows; ++r) {
        float dx = (r % 2 == 0 ? 1.f : -1.f) * win.width * e;
        drawPiece(renderer, Out, Rect(0, r * h, win.width, h), AffineTransform::make(1, 0, 0, 1, dx, 0));
    }
}

}  // namespace stage
