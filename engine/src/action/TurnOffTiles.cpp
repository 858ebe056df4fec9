/*
 * Makes tiles vanish one after another in a seeded random order, drawn once at start.
 */
#include "stage/action/TurnOffTiles.h"

namespace stage {

TurnOffTiles* TurnOffTiles::create(float duration, const Size& gridSize, unsigned seed) {
    auto* a = new TurnOffTiles();
    a->seed_ = seed;
    a->initWithDuration(duration, gridSize);
    a->autorelease();
    return a;
}

void TurnOffTiles::startWithTarget(Node* target) {
    TiledGrid3DAction::startWithTarget(target);
    order_ = shuffledTiles(seed_);
}

void TurnOffTiles::update(float t) {
    size_t n = order_.size();
    // Truncates: of 10 tiles, t = 0.35 hides the first 3 in the order. The rest are rewritten in
    // full, so a smaller t brings tiles back.
    size_t off = static_cast<size_t>(t * n);
    for (size_t i = 0; i < n; ++i) {
        int k = order_[i];
        int x = k % cols(), y = k / cols();
        TileQuad q = originalTile(x, y);
        if (i < off) q.br = q.tl = q.tr = q.bl;  // collapsed: not drawn
        setTile(x, y, q);
    }
}

}  // namespace stage
