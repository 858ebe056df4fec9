/*
 * Sways the inner vertices of the lattice along x and y with sine waves.
 */
#include "stage/action/Liquid.h"

#include <algorithm>
#include <cmath>

namespace stage {

namespace {
const float kPi = 3.14159265f;
}  // namespace

Liquid* Liquid::create(float duration, const Size& gridSize, int waves, float amplitude) {
    auto* a = new Liquid();
    a->waves_ = waves;
    a->amplitude_ = amplitude;
    a->initWithDuration(duration, gridSize);
    a->autorelease();
    return a;
}

void Liquid::update(float t) {
    // Leaving out the first and last row and column pins the picture's border; a grid one cell
    // wide or high does not move at all.
    for (int y = 1; y < rows(); ++y)
        for (int x = 1; x < cols(); ++x) {
            Vertex3 v = originalVertex(x, y);
            // The 0.01 term shifts the phase with position, so the vertices do not all move in
            // step.
            v.x += std::sin(t * kPi * waves_ * 2 + v.x * 0.01f) * amplitude_;
            v.y += std::sin(t * kPi * waves_ * 2 + v.y * 0.01f) * amplitude_;
            setVertex(x, y, v);
        }
}

}  // namespace stage
