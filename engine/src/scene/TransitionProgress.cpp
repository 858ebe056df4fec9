/*
 * Draws the outgoing scene whole, then the incoming one over it in a radial sweep about the corner
 * (0, 0).
 */
#include "stage/scene/TransitionProgress.h"

#include <algorithm>
#include <cmath>

namespace stage {

TransitionProgress* TransitionProgress::create(float duration, Scene* scene) {
    auto* t = new TransitionProgress();
    if (!t->initWithDuration(duration, scene)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

void TransitionProgress::drawTransition(Renderer* renderer, float t) {
    drawSceneDirect(renderer, Out, AffineTransform::identity());
    // Seen from a corner, the window spans a quarter turn, so the percentage ends at 25.
    drawSwept(renderer, In, ProgressTimer::Type::Radial, 100.f * t * 0.25f, Point(0, 0), Point(1, 1), false);
}

}  // namespace stage
