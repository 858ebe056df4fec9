/*
 * Slides the incoming scene up from one window height below, pushing the outgoing one off the top,
 * with the motion slowing towards the end.
 */
#include "stage/scene/TransitionSlideInB.h"

namespace stage {

TransitionSlideInB* TransitionSlideInB::create(float duration, Scene* scene) {
    auto* t = new TransitionSlideInB();
    if (!t->initWithDuration(duration, scene)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

void TransitionSlideInB::drawTransition(Renderer* renderer, float t) {
    Size win = windowSize();
    drawSlideIn(renderer, t, Point(0.f, -win.height), true);
}

}  // namespace stage
