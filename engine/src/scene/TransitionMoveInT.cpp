#include "stage/scene/TransitionMoveInT.h"

#include <algorithm>
#include <cmath>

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
    float e = 1.f - (1.f - t) * (1.f - t);  // eased out
    Point from(0.f, win.height);
    drawSceneDirect(renderer, Out, AffineTransform::identity());
    drawSceneDirect(renderer, In, AffineTransform::make(1, 0, 0, 1, from.x * (1 - e), from.y * (1 - e)));
}

}  // namespace stage
