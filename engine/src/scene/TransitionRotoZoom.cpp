/*
 * Spins the outgoing scene two turns while it shrinks to nothing, then spins the incoming one back
 * up to full size.
 */
#include "stage/scene/TransitionRotoZoom.h"

#include <algorithm>
#include <cmath>

namespace stage {

TransitionRotoZoom* TransitionRotoZoom::create(float duration, Scene* scene) {
    auto* t = new TransitionRotoZoom();
    if (!t->initWithDuration(duration, scene)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

void TransitionRotoZoom::drawTransition(Renderer* renderer, float t) {
    if (t < 0.5f) {
        float a = t / 0.5f;
        // At t = 0.25, a is 0.5: half size, turned 360 degrees.
        drawSceneDirect(renderer, Out, aboutMiddle(1.f - a, 720.f * a, Point()));
    } else {
        float b = (t - 0.5f) / 0.5f;
        drawSceneDirect(renderer, In, aboutMiddle(b, -720.f * (1.f - b), Point()));
    }
}

}  // namespace stage
