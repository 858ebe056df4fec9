#include "stage/scene/TransitionFadeUp.h"

#include <algorithm>
#include <cmath>

namespace stage {

TransitionFadeUp* TransitionFadeUp::create(float duration, Scene* scene) {
    auto* t = new TransitionFadeUp();
    if (!t->initWithDuration(duration, scene)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

void TransitionFadeUp::drawTransition(Renderer* renderer, float t) {
    // Tiles shrink away in order: p = 0 goes first, p = 1 last.
    const int cols = 12, rows = 16;
    drawSceneDirect(renderer, In, AffineTransform::identity());
    drawTiles(renderer, Out, cols, rows, [&](int c, int r, float& scale, Point&, uint8_t&) {
        float p = r / float(rows - 1);
        scale = std::min(1.f, std::max(0.f, 1.f - (2.f * t - p)));
    });
}

}  // namespace stage
