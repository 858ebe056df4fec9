#include "stage/scene/TransitionMoveInR.h"

#include <algorithm>
#include <cmath>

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
    float e = 1.f - (1.f - t) * (1.f - t);  // eased out
    Point from(win.width, 0.f);
    drawSceneDirect(renderer, Out, AffineTransform::identity());
    drawSceneDirect(renderer, In, AffineTransform::make(1, 0, 0, 1, from.x * (1 - e), from.y * (1 - e)));
}

}  // namespace stage
