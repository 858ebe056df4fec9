/*
 * Slides the incoming scene in from one window width to the left, pushing the outgoing one off the
 * right, slowing towards the end.
 */
#include "stage/scene/TransitionSlideInL.h"

namespace stage {

TransitionSlideInL* TransitionSlideInL::create(float duration, Scene* scene) {
    auto* t = new TransitionSlideInL();
    if (!t->initWithDuration(duration, scene)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

void TransitionSlideInL::drawTransition(Renderer* renderer, float t) {
    Size win = windowSize();
    drawSlideIn(renderer, t, Point(-win.width, 0.f), true);
}

}  // namespace stage
