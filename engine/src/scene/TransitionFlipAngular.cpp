#include "stage/scene/TransitionFlipAngular.h"

#include <algorithm>
#include <cmath>

namespace stage {

TransitionFlipAngular* TransitionFlipAngular::create(float duration, Scene* scene) {
    auto* t = new TransitionFlipAngular();
    if (!t->initWithDuration(duration, scene)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

void TransitionFlipAngular::drawTransition(Renderer* renderer, float t) {
    // First half: the old scene turns edge-on; second half: the new one turns back flat.
    float zoom = 1.f;
    if (t < 0.5f)
        drawTurned(renderer, Out, 180.f * t, 1.f, 1.f, 0.f, zoom);
    else
        drawTurned(renderer, In, 180.f * (t - 1.f), 1.f, 1.f, 0.f, zoom);
}

}  // namespace stage
