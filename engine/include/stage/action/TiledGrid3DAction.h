#pragma once
// A grid effect that moves tiles independently.

#include <random>
#include <vector>

#include "stage/action/GridAction.h"
#include "stage/action/TiledGrid3D.h"

namespace stage {

class TiledGrid3DAction : public GridAction {
protected:
    GridBase* makeGrid() const override;
    bool fits(GridBase* grid) const override;
    TiledGrid3D* tiles() const;
    TileQuad tile(int x, int y) const;
    TileQuad originalTile(int x, int y) const;
    void setTile(int x, int y, const TileQuad& q);
    // Sets every tile to its original corners, each moved by a whole number
    // of points drawn uniformly from -range..range in x and y (and in z when
    // inDepth), for the shaking and shattering effects.
    void scatterTiles(std::mt19937& rng, int range, bool inDepth);
    // Every tile's index (y * cols + x) once, in an order shuffled by a
    // generator seeded with `seed`, for the shuffling and turning-off effects.
    std::vector<int> shuffledTiles(unsigned seed) const;
};

}  // namespace stage
