/*
 * Scatters the tiles once per start, on the first update, and leaves them alone for the rest of
 * the run.
 */
#include "stage/action/ShatteredTiles3D.h"

namespace stage {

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
    // Cleared at each start, so a repeated run scatters again.
    done_ = false;
}

void ShatteredTiles3D::update(float t) {
    (void)t;
    if (done_) return;
    done_ = true;
    scatterTiles(rng_, range_, shatterZ_);
}

}  // namespace stage
