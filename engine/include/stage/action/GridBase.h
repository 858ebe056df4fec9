#pragma once
// The state of a grid effect on a node: while active, the node (with its
// children) is drawn into a window-sized picture first, and that picture is
// shown through a mesh (Grid3D: a lattice of vertices) or a set of tiles
// (TiledGrid3D) that the effect moves, in perspective. Positions are window
// points (design points on the screen); z is towards the viewer.
//
// A node's grid is held by the node (Node::setGrid) and made by the grid
// effect actions. Without a renderer it is never drawn.

#include "stage/base/Geometry.h"
#include "stage/base/Ref.h"

namespace stage {

class Node;
class Renderer;
class RenderTexture;

struct Vertex3 {
    float x = 0.f, y = 0.f, z = 0.f;
};

class GridBase : public Ref {
public:
    GridBase();
    ~GridBase() override;

    // Grid cells across and up, at least 1 × 1.
    const Size& getGridSize() const { return gridSize_; }
    // Points per cell.
    Point getStep() const;
    bool isActive() const { return active_; }
    void setActive(bool active) { active_ = active; }
    // True while the node is being drawn into the picture (then it draws as usual).
    bool isCapturing() const { return capturing_; }

    // What Node::visit does when the node has an active grid.
    void visitNode(Node* node, Renderer* renderer, const AffineTransform& parentToWorld);

    // The window the grid spans (the director's window size).
    static Size windowSize();

protected:
    bool initWithSize(const Size& gridSize);
    // Draws the picture through the moved mesh or tiles.
    virtual void drawMesh(Renderer* renderer, RenderTexture* picture) = 0;

    Size gridSize_{1, 1};
    Size window_{320, 480};

private:
    bool active_ = false;
    bool capturing_ = false;
    RenderTexture* picture_ = nullptr;
};

}  // namespace stage
