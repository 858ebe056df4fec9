/*
 * Slides the new scene in, handing drawSlideIn() an offset of one window height towards positive
 * y, worked out anew at each draw.
 */
#include "stage/scene/TransitionMoveInT.h"

namespace stage {

TransitionMoveInT* TransitionMoveInT::create(float duration, Scene* scene) {
    auto* t = new TransitionMoveInT();
    if (!t->initWithDuration(duration, scene)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

void TransitionMoveInT::drawTransition(Renderer* renderer, float t) {
    Size win = windowSize();
    drawSlideIn(renderer, t, Point(0.f, win.height), false);
}

}  // namespace stage
