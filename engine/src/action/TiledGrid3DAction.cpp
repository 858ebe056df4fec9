#include "stage/action/TiledGrid3DAction.h"

namespace stage {

GridBase* TiledGrid3DAction::makeGrid() const { return TiledGrid3D::create(gridSize_); }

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

}  // namespace stage
