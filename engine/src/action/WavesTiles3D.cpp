/*
 * Bobs whole tiles in depth along a diagonal wave, leaving their x and y alone.
 */
#include "stage/action/WavesTiles3D.h"

#include <algorithm>
#include <cmath>

namespace stage {

namespace {
const float kPi = 3.14159265f;
}  // namespace

WavesTiles3D* WavesTiles3D::create(float duration, const Size& gridSize, int waves, float amplitude) {
    auto* a = new WavesTiles3D();
    a->waves_ = waves;
    a->amplitude_ = amplitude;
    a->initWithDuration(duration, gridSize);
    a->autorelease();
    return a;
}

void WavesTiles3D::update(float t) {
    for (int y = 0; y < rows(); ++y)
        for (int x = 0; x < cols(); ++x) {
            TileQuad q = originalTile(x, y);
            float z = std::sin(t * kPi * waves_ * 2 + (q.bl.y + q.bl.x) * 0.01f) * amplitude_;
            // One depth, sampled at the bottom-left corner, goes to all four corners, so each tile
            // stays flat and steps appear between neighbours.
            q.bl.z = q.br.z = q.tl.z = q.tr.z = z;
            setTile(x, y, q);
        }
}

}  // namespace stage
