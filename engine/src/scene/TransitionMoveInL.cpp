/*
 * Slides the new scene in, handing drawSlideIn() an offset of one window width towards negative x,
 * worked out anew at each draw.
 */
#include "stage/scene/TransitionMoveInL.h"

namespace stage {

TransitionMoveInL* TransitionMoveInL::create(float duration, Scene* scene) {
    auto* t = new TransitionMoveInL();
    if (!t->initWithDuration(duration, scene)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

void TransitionMoveInL::drawTransition(Renderer* renderer, float t) {
    Size win = windowSize();
    drawSlideIn(renderer, t, Point(-win.width, 0.f), false);
}

}  // namespace stage
