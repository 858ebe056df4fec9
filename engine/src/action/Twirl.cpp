/*
 * Rotates grid vertices around a point by an angle that swings back and forth over time and
 * weakens with distance from that point.
 */
#include "stage/action/Twirl.h"

#include <algorithm>
#include <cmath>

namespace stage {

namespace {
const float kPi = 3.14159265f;
}  // namespace

Twirl* Twirl::create(float duration, const Size& gridSize, const Point& position, int twirls, float amplitude) {
    auto* a = new Twirl();
    a->position_ = position;
    a->twirls_ = twirls;
    a->amplitude_ = amplitude;
    a->initWithDuration(duration, gridSize);
    a->autorelease();
    return a;
}

void Twirl::update(float t) {
    Size win = GridBase::windowSize();
    float diag = std::hypot(win.width, win.height);
    // Vertices outnumber cells by one in each direction, hence the inclusive bounds.
    for (int y = 0; y <= rows(); ++y)
        for (int x = 0; x <= cols(); ++x) {
            Vertex3 v = originalVertex(x, y);
            float dx = v.x - position_.x, dy = v.y - position_.y;
            float r = std::hypot(dx, dy) / diag;
            // The quarter-turn phase makes the angle start at practically zero. At the centre with
            // amplitude 1 it peaks at 0.1 * pi, about 18 degrees.
            float a = (1.f - r) * std::cos(kPi / 2 + t * kPi * twirls_ * 2) * amplitude_ * 0.1f * kPi;
            float c = std::cos(a), s = std::sin(a);
            v.x = position_.x + c * dx - s * dy;
            v.y = position_.y + s * dx + c * dy;
            setVertex(x, y, v);
        }
}

}  // namespace stage
