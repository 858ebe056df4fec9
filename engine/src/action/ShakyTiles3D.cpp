/*
 * Calls scatterTiles on each update, whatever the time, with the range and depth choice set at
 * creation.
 */
#include "stage/action/ShakyTiles3D.h"

namespace stage {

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
    scatterTiles(rng_, range_, shakeZ_);
}

}  // namespace stage
