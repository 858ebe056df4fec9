/*
 * Gives tile-based actions access to the target's tiled grid, plus helpers for random scatter and
 * random order. Reads without a tiled grid return a default quad and writes do nothing, so callers
 * need no check of their own.
 */
#include "stage/action/TiledGrid3DAction.h"

#include <algorithm>
#include <numeric>

namespace stage {

GridBase* TiledGrid3DAction::makeGrid() const { return TiledGrid3D::create(gridSize_); }

// A grid fits only if it is a tiled one with exactly the same number of columns and rows.
bool TiledGrid3DAction::fits(GridBase* grid) const {
    return dynamic_cast<TiledGrid3D*>(grid) != nullptr && grid->getGridSize() == gridSize_;
}

TiledGrid3D* TiledGrid3DAction::tiles() const { return dynamic_cast<TiledGrid3D*>(grid()); }
TileQuad TiledGrid3DAction::tile(int x, int y) const { return tiles() ? tiles()->tile(x, y) : TileQuad(); }
TileQuad TiledGrid3DAction::originalTile(int x, int y) const {
    return tiles() ? tiles()->originalTile(x, y) : TileQuad();
}
void TiledGrid3DAction::setTile(int x, int y, const TileQuad& q) {
    if (TiledGrid3D* g = tiles()) g->setTile(x, y, q);
}

void TiledGrid3DAction::scatterTiles(std::mt19937& rng, int range, bool inDepth) {
    std::uniform_int_distribution<int> d(-range, range);
    for (int y = 0; y < rows(); ++y)
        for (int x = 0; x < cols(); ++x) {
            TileQuad q = originalTile(x, y);
            for (Vertex3* v : {&q.bl, &q.br, &q.tl, &q.tr}) {
                // Every corner draws its own whole-number offset from -range to range inclusive,
                // so tiles are bent as well as moved.
                v->x += d(rng);
                v->y += d(rng);
                if (inDepth) v->z += d(rng);
            }
            setTile(x, y, q);
        }
}

std::vector<int> TiledGrid3DAction::shuffledTiles(unsigned seed) const {
    std::vector<int> order(static_cast<size_t>(cols() * rows()));
    std::iota(order.begin(), order.end(), 0);
    std::mt19937 rng(seed);
    // Each tile index appears exactly once, and the same seed repeats the same order with the same
    // standard library.
    std::shuffle(order.begin(), order.end(), rng);
    return order;
}

}  // namespace stage
