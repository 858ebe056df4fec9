/*
 * Draws the outgoing scene whole, then uncovers the incoming one over it as a bar growing along y
 * from the y = 0 edge.
 */
#include "stage/scene/TransitionProgressVertical.h"

#include <algorithm>
#include <cmath>

namespace stage {

TransitionProgressVertical* TransitionProgressVertical::create(float duration, Scene* scene) {
    auto* t = new TransitionProgressVertical();
    if (!t->initWithDuration(duration, scene)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

void TransitionProgressVertical::drawTransition(Renderer* renderer, float t) {
    drawSceneDirect(renderer, Out, AffineTransform::identity());
    // The rate (0, 1) confines growth to y; t = 0.25 gives 25 percent.
    drawSwept(renderer, In, ProgressTimer::Type::Bar, 100.f * t, Point(0, 0), Point(0, 1), false);
}

}  // namespace stage
