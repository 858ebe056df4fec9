/*
 * Draws the outgoing scene whole, then uncovers the incoming one over it as a bar growing along x
 * from the x = 0 edge.
 */
#include "stage/scene/TransitionProgressHorizontal.h"

#include <algorithm>
#include <cmath>

namespace stage {

TransitionProgressHorizontal* TransitionProgressHorizontal::create(float duration, Scene* scene) {
    auto* t = new TransitionProgressHorizontal();
    if (!t->initWithDuration(duration, scene)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

void TransitionProgressHorizontal::drawTransition(Renderer* renderer, float t) {
    drawSceneDirect(renderer, Out, AffineTransform::identity());
    // The rate (1, 0) confines growth to x; t = 0.25 gives 25 percent.
    drawSwept(renderer, In, ProgressTimer::Type::Bar, 100.f * t, Point(0, 0), Point(1, 0), false);
}

}  // namespace stage
