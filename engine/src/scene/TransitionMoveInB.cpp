/*
 * Slides the new scene in, handing drawSlideIn() an offset of one window height towards negative
 * y, worked out anew at each draw.
 */
#include "stage/scene/TransitionMoveInB.h"

namespace stage {

TransitionMoveInB* TransitionMoveInB::create(float duration, Scene* scene) {
    auto* t = new TransitionMoveInB();
    if (!t->initWithDuration(duration, scene)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

void TransitionMoveInB::drawTransition(Renderer* renderer, float t) {
    Size win = windowSize();
    drawSlideIn(renderer, t, Point(0.f, -win.height), false);
}

}  // namespace stage
