/*
 * Turns the picture half a turn about the window's vertical centre line by moving the corners of a
 * one-cell grid.
 */
#include "stage/action/FlipX3D.h"

#include <algorithm>
#include <cmath>

namespace stage {

namespace {
const float kPi = 3.14159265f;
}  // namespace

FlipX3D* FlipX3D::create(float duration) {
    auto* a = new FlipX3D();

    a->initWithDuration(duration, Size(1, 1));
    a->autorelease();
    return a;
}

void FlipX3D::update(float t) {
    Size win = GridBase::windowSize();
    float a = kPi * t, cx = win.width / 2;
    for (int y = 0; y <= 1; ++y)
        for (int x = 0; x <= 1; ++x) {
            // Starting from the original corner keeps turns from adding up over frames; at t = 1
            // the cosine is -1, so x 0 lands on the window width.
            Vertex3 v = originalVertex(x, y);
            float dx = v.x - cx;
            v.x = cx + dx * std::cos(a);
            v.z = -dx * std::sin(a);
            setVertex(x, y, v);
        }
}

}  // namespace stage
