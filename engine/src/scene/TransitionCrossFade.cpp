/*
 * Fades the old scene out over the new one, which is drawn first and at full strength.
 */
#include "stage/scene/TransitionCrossFade.h"

#include <algorithm>
#include <cmath>

namespace stage {

TransitionCrossFade* TransitionCrossFade::create(float duration, Scene* scene) {
    auto* t = new TransitionCrossFade();
    if (!t->initWithDuration(duration, scene)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

void TransitionCrossFade::drawTransition(Renderer* renderer, float t) {
    drawSceneDirect(renderer, In, AffineTransform::identity());
    // Adding 0.5 rounds to the nearest step: t = 0.25 gives 191.75, cut to 191.
    drawPiece(renderer, Out, Rect(Point(), windowSize()), AffineTransform::identity(),
              static_cast<uint8_t>(255 * (1 - t) + 0.5f));
}

}  // namespace stage
