/*
 * Fades through a plain colour: it thickens over the old scene in the first half and thins over
 * the new one in the second. The scenes change places at t = 0.5, when the colour is opaque.
 */
#include "stage/scene/TransitionFade.h"

#include <algorithm>
#include <cmath>

namespace stage {

TransitionFade* TransitionFade::create(float duration, Scene* scene) {
    return create(duration, scene, Color3B(0, 0, 0));
}

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    auto* t = new TransitionFade();
    if (!t->initWithDuration(duration, scene)) {
        delete t;
        return nullptr;
    }
    t->color_ = color;
    t->autorelease();
    return t;
}

void TransitionFade::drawTransition(Renderer* renderer, float t) {
    if (t < 0.5f) {
        drawSceneDirect(renderer, Out, AffineTransform::identity());
        // At t = 0.25 this is 127.5 + 0.5, an opacity of 128.
        drawColor(renderer, Color4B(color_.r, color_.g, color_.b, static_cast<uint8_t>(255 * t * 2 + 0.5f)));
    } else {
        drawSceneDirect(renderer, In, AffineTransform::identity());
        drawColor(renderer, Color4B(color_.r, color_.g, color_.b, static_cast<uint8_t>(255 * (1 - t) * 2 + 0.5f)));
    }
}

}  // namespace stage
