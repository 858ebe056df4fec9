/*
 * Cuts the outgoing scene into three columns that slide off vertically in alternating directions,
 * baring the incoming scene drawn beneath.
 */
#include "stage/scene/TransitionSplitCols.h"

#include <algorithm>
#include <cmath>

namespace stage {

TransitionSplitCols* TransitionSplitCols::create(float duration, Scene* scene) {
    auto* t = new TransitionSplitCols();
    if (!t->initWithDuration(duration, scene)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

void TransitionSplitCols::drawTransition(Renderer* renderer, float t) {
    Size win = windowSize();
    float e = t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);  // eased in and out
    drawSceneDirect(renderer, In, AffineTransform::identity());
    const int cols = 3;
    float w = win.width / cols;
    for (int c = 0; c < cols; ++c) {
        // Outer columns go up and the middle one down; at t = 0.25, e is 0.125, an eighth of the
        // height.
        float dy = (c % 2 == 0 ? 1.f : -1.f) * win.height * e;
        drawPiece(renderer, Out, Rect(c * w, 0, w, win.height), AffineTransform::make(1, 0, 0, 1, 0, dy));
    }
}

}  // namespace stage
