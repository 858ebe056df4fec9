#pragma once
// A grid effect that moves tiles independently.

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
};

}  // namespace stage
