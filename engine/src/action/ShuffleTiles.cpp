/*
 * Slides each tile of the grid in a straight line towards the home cell of the tile that a seeded
 * permutation assigns to it; the permutation is drawn once at start and then read every frame.
 */
#include "stage/action/ShuffleTiles.h"

namespace stage {

ShuffleTiles* ShuffleTiles::create(float duration, const Size& gridSize, unsigned seed) {
    auto* a = new ShuffleTiles();
    a->seed_ = seed;
    a->initWithDuration(duration, gridSize);
    a->autorelease();
    return a;
}

void ShuffleTiles::startWithTarget(Node* target) {
    TiledGrid3DAction::startWithTarget(target);
    order_ = shuffledTiles(seed_);
}

void ShuffleTiles::update(float t) {
    for (int y = 0; y < rows(); ++y)
        for (int x = 0; x < cols(); ++x) {
            // With 4 columns, an entry of 6 sends the tile to column 6 % 4 = 2, row 6 / 4 = 1.
            int to = order_[static_cast<size_t>(y * cols() + x)];
            TileQuad from = originalTile(x, y), dest = originalTile(to % cols(), to / cols());
            float dx = (dest.bl.x - from.bl.x) * t, dy = (dest.bl.y - from.bl.y) * t;
            for (Vertex3* v : {&from.bl, &from.br, &from.tl, &from.tr}) {
                v->x += dx;
                v->y += dy;
            }
            setTile(x, y, from);
        }
}

}  // namespace stage
