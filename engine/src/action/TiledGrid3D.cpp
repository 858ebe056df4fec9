/*
 * Holds a picture cut into separate quads and draws them as one triangle mesh. Two parallel arrays
 * are kept: the untouched layout, which also supplies the texture coordinates, and the current
 * tiles that actions overwrite. Both are filled row by row and addressed through the same clamped
 * index.
 */
#include "stage/action/TiledGrid3D.h"

#include <algorithm>

#include "stage/render/Renderer.h"
#include "stage/scene/RenderTexture.h"

namespace stage {

TiledGrid3D* TiledGrid3D::create(const Size& gridSize) {
    auto* g = new TiledGrid3D();
    g->initWithSize(gridSize);
    g->autorelease();
    return g;
}

bool TiledGrid3D::initWithSize(const Size& gridSize) {
    // The base init runs first because the grid size and step read below belong to the base class.
    GridBase::initWithSize(gridSize);
    int cols = static_cast<int>(gridSize_.width), rows = static_cast<int>(gridSize_.height);
    Point step = getStep();
    original_.clear();
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) {
            TileQuad q;
            // Neighbouring tiles each store their own copy of a shared corner, so they can move
            // apart without stretching one another.
            q.bl = Vertex3{x * step.x, y * step.y, 0};
            q.br = Vertex3{(x + 1) * step.x, y * step.y, 0};
            q.tl = Vertex3{x * step.x, (y + 1) * step.y, 0};
            q.tr = Vertex3{(x + 1) * step.x, (y + 1) * step.y, 0};
            original_.push_back(q);
        }
    tiles_ = original_;
    return true;
}

// Coordinates outside the grid are clamped to the nearest edge tile: in a 4 by 3 grid, (5, -1)
// becomes (3, 0), index 3.
int TiledGrid3D::index(int x, int y) const {
    int cols = static_cast<int>(gridSize_.width), rows = static_cast<int>(gridSize_.height);
    x = std::min(std::max(x, 0), cols - 1);
    y = std::min(std::max(y, 0), rows - 1);
    return y * cols + x;
}

TileQuad TiledGrid3D::tile(int x, int y) const { return tiles_[static_cast<size_t>(index(x, y))]; }
TileQuad TiledGrid3D::originalTile(int x, int y) const { return original_[static_cast<size_t>(index(x, y))]; }
void TiledGrid3D::setTile(int x, int y, const TileQuad& q) { tiles_[static_cast<size_t>(index(x, y))] = q; }

void TiledGrid3D::drawMesh(Renderer* renderer, RenderTexture* picture) {
    Size win = window_;
    std::vector<RenderVertex3D> v;
    std::vector<uint16_t> idx;
    v.reserve(tiles_.size() * 4);
    idx.reserve(tiles_.size() * 6);
    for (size_t i = 0; i < tiles_.size(); ++i) {
        const TileQuad& t = tiles_[i];
        const TileQuad& o = original_[i];
        // A tile shrunk to nothing is not drawn.
        if (t.bl.x == t.tr.x && t.bl.y == t.tr.y) continue;
        // Indices are 16-bit, so the mesh stops at 65532 vertices, which is 16383 tiles; tiles
        // after that are left out of the draw.
        if (v.size() + 4 > 65532) break;
        uint16_t base = static_cast<uint16_t>(v.size());
        const Vertex3* cur[4] = {&t.bl, &t.br, &t.tl, &t.tr};
        const Vertex3* org[4] = {&o.bl, &o.br, &o.tl, &o.tr};
        // Position comes from the current tile but the texture coordinate from the original one,
        // so a moved tile carries its own piece of the picture along.
        for (int k = 0; k < 4; ++k)
            v.push_back(RenderVertex3D{cur[k]->x, cur[k]->y, cur[k]->z, org[k]->x / win.width, org[k]->y / win.height,
                                       255, 255, 255, 255});
        // Two triangles, bl-br-tl and tl-br-tr, share the diagonal and wind the same way.
        idx.insert(idx.end(), {base, static_cast<uint16_t>(base + 1), static_cast<uint16_t>(base + 2),
                               static_cast<uint16_t>(base + 2), static_cast<uint16_t>(base + 1),
                               static_cast<uint16_t>(base + 3)});
    }
    if (idx.empty()) return;
    renderer->drawTriangles3D(picture->getTexture(), v.data(), static_cast<int>(v.size()), idx.data(),
                              static_cast<int>(idx.size()), BlendFunc::ALPHA_PREMULTIPLIED);
}

}  // namespace stage
