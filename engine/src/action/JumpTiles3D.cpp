/*
 * Moves tiles back and forth in depth like a checkerboard, with side-by-side tiles going opposite
 * ways.
 */
#include "stage/action/JumpTiles3D.h"

#include <algorithm>
#include <cmath>

namespace stage {

namespace {
const float kPi = 3.14159265f;
}  // namespace

JumpTiles3D* JumpTiles3D::create(float duration, const Size& gridSize, int jumps, float amplitude) {
    auto* a = new JumpTiles3D();
    a->jumps_ = jumps;
    a->amplitude_ = amplitude;
    a->initWithDuration(duration, gridSize);
    a->autorelease();
    return a;
}

void JumpTiles3D::update(float t) {
    // Each jump is one full sine wave: with jumps_ 1 and amplitude_ 20, s is 20 at t 0.25 and -20
    // at t 0.75.
    float s = std::sin(kPi * t * jumps_ * 2) * amplitude_;
    for (int y = 0; y < rows(); ++y)
        for (int x = 0; x < cols(); ++x) {
            TileQuad q = originalTile(x, y);
            float z = ((x + y) % 2 == 0) ? s : -s;
            q.bl.z = q.br.z = q.tl.z = q.tr.z = z;
            setTile(x, y, q);
        }
}

}  // namespace stage
