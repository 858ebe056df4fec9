/*
 * Draws the outgoing scene whole, then the incoming one over it in a rectangle that grows from the
 * window's middle.
 */
#include "stage/scene/TransitionProgressInOut.h"

#include <algorithm>
#include <cmath>

namespace stage {

TransitionProgressInOut* TransitionProgressInOut::create(float duration, Scene* scene) {
    auto* t = new TransitionProgressInOut();
    if (!t->initWithDuration(duration, scene)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

void TransitionProgressInOut::drawTransition(Renderer* renderer, float t) {
    drawSceneDirect(renderer, Out, AffineTransform::identity());
    // Both rates are 1, so width and height grow together from the midpoint.
    drawSwept(renderer, In, ProgressTimer::Type::Bar, 100.f * t, Point(0.5f, 0.5f), Point(1, 1), false);
}

}  // namespace stage
