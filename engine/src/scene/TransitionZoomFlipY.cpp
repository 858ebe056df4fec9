#include "stage/scene/TransitionZoomFlipY.h"

#include <algorithm>
#include <cmath>

namespace stage {

TransitionZoomFlipY* TransitionZoomFlipY::create(float duration, Scene* scene) {
    auto* t = new TransitionZoomFlipY();
    if (!t->initWithDuration(duration, scene)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

void TransitionZoomFlipY::drawTransition(Renderer* renderer, float t) {
    // First half: the old scene turns edge-on; second half: the new one turns back flat.
    float zoom = 1.f - 0.5f * std::sin(3.14159265f * t);
    if (t < 0.5f)
        drawTurned(renderer, Out, 180.f * t, 0.f, 1.f, 0.f, zoom);
    else
        drawTurned(renderer, In, 180.f * (t - 1.f), 0.f, 1.f, 0.f, zoom);
}

}  // namespace stage
