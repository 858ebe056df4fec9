/*
 * Draws the incoming scene whole and, over it, the outgoing one in a rectangle that closes in on
 * the window's middle.
 */
#include "stage/scene/TransitionProgressOutIn.h"

#include <algorithm>
#include <cmath>

namespace stage {

TransitionProgressOutIn* TransitionProgressOutIn::create(float duration, Scene* scene) {
    auto* t = new TransitionProgressOutIn();
    if (!t->initWithDuration(duration, scene)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

void TransitionProgressOutIn::drawTransition(Renderer* renderer, float t) {
    drawSceneDirect(renderer, In, AffineTransform::identity());
    // The percentage runs backwards: t = 0.25 leaves 75 percent.
    drawSwept(renderer, Out, ProgressTimer::Type::Bar, 100.f * (1.f - t), Point(0.5f, 0.5f), Point(1, 1), false);
}

}  // namespace stage
