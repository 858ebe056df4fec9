#include "stage/action/ShakyTiles3D.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace stage {

namespace {
const float kPi = 3.14159265f;
}  // namespace

ShakyTiles3D* ShakyTiles3D::create(float duration, const Size& gridSize, int range, bool shakeZ) {
    auto* a = new ShakyTiles3D();
    a->range_ = range;
    a->shakeZ_ = shakeZ;
    a->initWithDuration(duration, gridSize);
    a->autorelease();
    return a;
}

void ShakyTiles3D::update(float t) {
    (void)t;
    std::uniform_int_distribution<int> d(-range_, range_);
    for (int y = 0; y < rows(); ++y)
        for (int x = 0; x < cols(); ++x) {
            TileQuad q = originalTile(x, y);
            for (Vertex3* v : {&q.bl, &q.br, &q.tl, &q.tr}) {
                v->x += d(rng_);
                v->y += d(rng_);
                if (shakeZ_) v->z += d(rng_);
            }
            setTile(x, y, q);
        }
}

}  // namespace stage
