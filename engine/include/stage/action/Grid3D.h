#pragma once
// A lattice of (cols + 1) × (rows + 1) vertices over the window; effects move
// the vertices and the picture follows, stretched between them.

#include <cstdint>
#include <vector>

#include "stage/action/GridBase.h"

namespace stage {

class Grid3D : public GridBase {
public:
    // Autoreleased.
    static Grid3D* create(const Size& gridSize);

    // Vertex at column x (0..cols), row y (0..rows), counted from the bottom left.
    Vertex3 vertex(int x, int y) const;
    Vertex3 originalVertex(int x, int y) const;
    void setVertex(int x, int y, const Vertex3& v);

protected:
    bool initWithSize(const Size& gridSize);
    void drawMesh(Renderer* renderer, RenderTexture* picture) override;

private:
    int index(int x, int y) const;
    std::vector<Vertex3> vertices_, original_;
    std::vector<uint16_t> indices_;
};

}  // namespace stage
