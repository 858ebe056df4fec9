/*
 * Shrinks the outgoing scene to nothing while the incoming one grows over it, each about its own
 * point at mid-height.
 */
#include "stage/scene/TransitionShrinkGrow.h"

#include <algorithm>
#include <cmath>

namespace stage {

TransitionShrinkGrow* TransitionShrinkGrow::create(float duration, Scene* scene) {
    auto* t = new TransitionShrinkGrow();
    if (!t->initWithDuration(duration, scene)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

void TransitionShrinkGrow::drawTransition(Renderer* renderer, float t) {
    Size win = windowSize();
    float e = 1.f - (1.f - t) * (1.f - t);
    auto about = [&](float scale, float ax) {
        float px = win.width * ax, py = win.height * 0.5f;
        // Keeps (px, py) fixed at any scale. At t = 0.5, e is 0.75, so the scales are 0.25 and
        // 0.75.
        return AffineTransform::make(scale, 0, 0, scale, px - px * scale, py - py * scale);
    };
    drawSceneDirect(renderer, Out, about(1.f - e, 2.f / 3.f));
    drawSceneDirect(renderer, In, about(e, 1.f / 3.f));
}

}  // namespace stage
