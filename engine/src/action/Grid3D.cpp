/*
 * Holds a lattice of shared corner vertices over the window and draws a captured picture through
 * it. The rest positions and triangle indices are laid out once; effects then read the originals
 * and write displaced vertices. Drawing pairs the displaced positions with texture coordinates
 * from the undisturbed lattice, which is what bends the picture.
 */
#include "stage/action/Grid3D.h"

#include <algorithm>

#include "stage/render/Renderer.h"
#include "stage/scene/RenderTexture.h"

namespace stage {

Grid3D* Grid3D::create(const Size& gridSize) {
    auto* g = new Grid3D();
    g->initWithSize(gridSize);
    g->autorelease();
    return g;
}

bool Grid3D::initWithSize(const Size& gridSize) {
    GridBase::initWithSize(gridSize);
    int cols = static_cast<int>(gridSize_.width), rows = static_cast<int>(gridSize_.height);
    Point step = getStep();
    original_.clear();
    // The bounds are inclusive because n cells need n + 1 corners per axis: a 2 by 1 grid has 6
    // vertices.
    for (int y = 0; y <= rows; ++y)
        for (int x = 0; x <= cols; ++x) {
            Vertex3 v;
            v.x = x * step.x;
            v.y = y * step.y;
            original_.push_back(v);
        }
    // The moving copy starts at rest, so a grid drawn before any update shows the picture
    // undistorted.
    vertices_ = original_;
    indices_.clear();
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) {
            // The two triangles of a cell share the b-c diagonal. With at most 120 cells per axis
            // the highest index is 121 * 121 - 1 = 14640, which fits 16 bits.
            uint16_t a = static_cast<uint16_t>(index(x, y)), b = static_cast<uint16_t>(index(x + 1, y));
            uint16_t c = static_cast<uint16_t>(index(x, y + 1)), d = static_cast<uint16_t>(index(x + 1, y + 1));
            indices_.insert(indices_.end(), {a, b, c, c, b, d});
        }
    return true;
}

// Clamps to the nearest edge vertex, then counts row by row: with 4 columns, (1, 2) is 2 * 5 + 1 =
// 11.
int Grid3D::index(int x, int y) const {
    int cols = static_cast<int>(gridSize_.width);
    int rows = static_cast<int>(gridSize_.height);
    x = std::min(std::max(x, 0), cols);
    y = std::min(std::max(y, 0), rows);
    return y * (cols + 1) + x;
}

Vertex3 Grid3D::vertex(int x, int y) const { return vertices_[static_cast<size_t>(index(x, y))]; }
Vertex3 Grid3D::originalVertex(int x, int y) const { return original_[static_cast<size_t>(index(x, y))]; }
void Grid3D::setVertex(int x, int y, const Vertex3& v) { vertices_[static_cast<size_t>(index(x, y))] = v; }

void Grid3D::drawMesh(Renderer* renderer, RenderTexture* picture) {
    // The lattice was laid out over the grid's window; the picture spans the
    // current target, so texture coordinates come from the original places.
    Size win = window_;
    Point step = getStep();
    int cols = static_cast<int>(gridSize_.width);
    std::vector<RenderVertex3D> v(vertices_.size());
    for (size_t i = 0; i < vertices_.size(); ++i) {
        // Undoes index(): with 4 columns, i = 11 gives x = 1 and y = 2.
        int x = static_cast<int>(i) % (cols + 1), y = static_cast<int>(i) / (cols + 1);
        const Vertex3& p = vertices_[i];
        // The window size cancels out, so the texture coordinates are x / cols and y / rows even
        // after visitNode changes window_.
        v[i] = RenderVertex3D{p.x, p.y, p.z, x * step.x / win.width, y * step.y / win.height, 255, 255, 255, 255};
    }
    renderer->drawTriangles3D(picture->getTexture(), v.data(), static_cast<int>(v.size()), indices_.data(),
                              static_cast<int>(indices_.size()), BlendFunc::ALPHA_PREMULTIPLIED);
}

}  // namespace stage
