/*
 * Draws the incoming scene whole and sweeps the outgoing one off it radially about the window's
 * middle.
 */
#include "stage/scene/TransitionProgressRadialCW.h"

#include <algorithm>
#include <cmath>

namespace stage {

TransitionProgressRadialCW* TransitionProgressRadialCW::create(float duration, Scene* scene) {
    auto* t = new TransitionProgressRadialCW();
    if (!t->initWithDuration(duration, scene)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

void TransitionProgressRadialCW::drawTransition(Renderer* renderer, float t) {
    drawSceneDirect(renderer, In, AffineTransform::identity());
    // The outgoing scene is the one swept, so its percentage falls from 100 to 0 as t rises.
    drawSwept(renderer, Out, ProgressTimer::Type::Radial, 100.f * (1.f - t), Point(0.5f, 0.5f), Point(1, 1), true);
}

}  // namespace stage
