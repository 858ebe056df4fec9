/*
 * Shrinks the old scene to half size and hops it off to the left, then hops the new one in from
 * the right and grows it to full size.
 */
#include "stage/scene/TransitionJumpZoom.h"

#include <algorithm>
#include <cmath>

namespace stage {

TransitionJumpZoom* TransitionJumpZoom::create(float duration, Scene* scene) {
    auto* t = new TransitionJumpZoom();
    if (!t->initWithDuration(duration, scene)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

void TransitionJumpZoom::drawTransition(Renderer* renderer, float t) {
    Size win = windowSize();
    const float pi = 3.14159265f;
    if (t < 0.5f) {
        float a = t / 0.5f;
        float scale = 1.f - 0.5f * std::min(1.f, a * 2.f);
        // Stays 0 until the shrinking is done. At t = 0.375, a is 0.75 and j 0.5: half a window
        // left, at the top of the hop.
        float j = std::max(0.f, a * 2.f - 1.f);
        Point off(-win.width * j, win.height * 0.25f * std::sin(pi * j));
        drawSceneDirect(renderer, Out, aboutMiddle(scale, 0, off));
    } else {
        float b = (t - 0.5f) / 0.5f;
        float j = std::min(1.f, b * 2.f);
        float scale = 0.5f + 0.5f * std::max(0.f, b * 2.f - 1.f);
        Point off(win.width * (1.f - j), win.height * 0.25f * std::sin(pi * j));
        drawSceneDirect(renderer, In, aboutMiddle(scale, 0, off));
    }
}

}  // namespace stage
