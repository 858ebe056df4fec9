#pragma once
// The window cut into cols × rows tiles, each with its own four corners, so
// effects can move, lift, shrink or scatter tiles independently.

#include <vector>

#include "stage/action/GridBase.h"

namespace stage {

// Corners in the order bottom-left, bottom-right, top-left, top-right.
struct TileQuad {
    Vertex3 bl, br, tl, tr;
};

class TiledGrid3D : public GridBase {
public:
    // Autoreleased.
    static TiledGrid3D* create(const Size& gridSize);

    // Tile at column x, row y, counted from the bottom left.
    TileQuad tile(int x, int y) const;
    TileQuad originalTile(int x, int y) const;
    void setTile(int x, int y, const TileQuad& q);

protected:
    bool initWithSize(const Size& gridSize);
    void drawMesh(Renderer* renderer, RenderTexture* picture) override;

private:
    int index(int x, int y) const;
    std::vector<TileQuad> tiles_, original_;
};

}  // namespace stage
