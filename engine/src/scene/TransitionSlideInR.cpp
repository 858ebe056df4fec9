/*
 * Slides the incoming scene in from one window width to the right, pushing the outgoing one off
 * the left, slowing towards the end.
 */
#include "stage/scene/TransitionSlideInR.h"

namespace stage {

TransitionSlideInR* TransitionSlideInR::create(float duration, Scene* scene) {
    auto* t = new TransitionSlideInR();
    if (!t->initWithDuration(duration, scene)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

void TransitionSlideInR::drawTransition(Renderer* renderer, float t) {
    Size win = windowSize();
    drawSlideIn(renderer, t, Point(win.width, 0.f), true);
}

}  // namespace stage
