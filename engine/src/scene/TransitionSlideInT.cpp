/*
 * Slides the incoming scene down from one window height above, pushing the outgoing one off the
 * bottom, slowing towards the end.
 */
#include "stage/scene/TransitionSlideInT.h"

namespace stage {

TransitionSlideInT* TransitionSlideInT::create(float duration, Scene* scene) {
    auto* t = new TransitionSlideInT();
    if (!t->initWithDuration(duration, scene)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

void TransitionSlideInT::drawTransition(Renderer* renderer, float t) {
    Size win = windowSize();
    drawSlideIn(renderer, t, Point(0.f, win.height), true);
}

}  // namespace stage
