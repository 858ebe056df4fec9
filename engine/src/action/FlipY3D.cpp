/*
 * Turns the picture half a turn about the window's horizontal centre line by moving the corners of
 * a one-cell grid.
 */
#include "stage/action/FlipY3D.h"

#include <algorithm>
#include <cmath>

namespace stage {

namespace {
const float kPi = 3.14159265f;
}  // namespace

FlipY3D* FlipY3D::create(float duration) {
    auto* a = new FlipY3D();

    a->initWithDuration(duration, Size(1, 1));
    a->autorelease();
    return a;
}

void FlipY3D::update(float t) {
    Size win = GridBase::windowSize();
    float a = kPi * t, cy = win.height / 2;
    for (int y = 0; y <= 1; ++y)
        for (int x = 0; x <= 1; ++x) {
            // Starting from the original corner keeps turns from adding up over frames; at t = 1
            // the cosine is -1, so y 0 lands on the window height.
            Vertex3 v = originalVertex(x, y);
            float dy = v.y - cy;
            v.y = cy + dy * std::cos(a);
            v.z = -dy * std::sin(a);
            setVertex(x, y, v);
        }
}

}  // namespace stage
