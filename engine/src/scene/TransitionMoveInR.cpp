/*
 * Slides the new scene in, handing drawSlideIn() an offset of one window width towards positive x,
 * worked out anew at each draw.
 */
#include "stage/scene/TransitionMoveInR.h"

namespace stage {

TransitionMoveInR* TransitionMoveInR::create(float duration, Scene* scene) {
    auto* t = new TransitionMoveInR();
    if (!t->initWithDuration(duration, scene)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

void TransitionMoveInR::drawTransition(Renderer* renderer, float t) {
    Size win = windowSize();
    drawSlideIn(renderer, t, Point(win.width, 0.f), false);
}

}  // namespace stage
