#include "stage/scene/TransitionSlideInR.h"

#include <algorithm>
#include <cmath>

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
    float e = 1.f - (1.f - t) * (1.f - t);  // eased out
    Point from(win.width, 0.f);
    drawSceneDirect(renderer, Out, AffineTransform::make(1, 0, 0, 1, -from.x * e, -from.y * e));
    drawSceneDirect(renderer, In, AffineTransform::make(1, 0, 0, 1, from.x * (1 - e), from.y * (1 - e)));
}

}  // namespace stage
