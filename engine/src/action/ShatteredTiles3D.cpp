#include "stage/action/ShatteredTiles3D.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace stage {

namespace {
const float kPi = 3.14159265f;
}  // namespace

ShatteredTiles3D* ShatteredTiles3D::create(float duration, const Size& gridSize, int range, bool shatterZ) {
    auto* a = new ShatteredTiles3D();
    a->range_ = range;
    a->shatterZ_ = shatterZ;
    a->initWithDuration(duration, gridSize);
    a->autorelease();
    return a;
}

void ShatteredTiles3D::startWithTarget(Node* target) {
    TiledGrid3DAction::startWithTarget(target);
    done_ = false;
}

void ShatteredTiles3D::update(float t) {
    (void)t;
    if (done_) return;
    done_ = true;
    std::uniform_int_distribution<int> d(-range_, range_);
    for (int y = 0; y < rows(); ++y)
        for (int x = 0; x < cols(); ++x) {
            TileQuad q = originalTile(x, y);
            for (Vertex3* v : {&q.bl, &q.br, &q.tl, &q.tr}) {
                v->x += d(rng_);
                v->y += d(rng_);
                if (shatterZ_) v->z += d(rng_);
            }
            setTile(x, y, q);
        }
}

}  // namespace stage
