/*
 * Ties grid actions to a Grid3D and passes vertex reads and writes through to it.
 */
#include "stage/action/Grid3DAction.h"

namespace stage {

GridBase* Grid3DAction::makeGrid() const { return Grid3D::create(gridSize_); }

// An existing grid is reused only when both its type and its size match.
bool Grid3DAction::fits(GridBase* grid) const {
    return dynamic_cast<Grid3D*>(grid) != nullptr && grid->getGridSize() == gridSize_;
}

Grid3D* Grid3DAction::lattice() const { return dynamic_cast<Grid3D*>(grid()); }
// Without a Grid3D on the target, reads give a default vertex and writes do nothing.
Vertex3 Grid3DAction::vertex(int x, int y) const { return lattice() ? lattice()->vertex(x, y) : Vertex3(); }
Vertex3 Grid3DAction::originalVertex(int x, int y) const {
    return lattice() ? lattice()->originalVertex(x, y) : Vertex3();
}
void Grid3DAction::setVertex(int x, int y, const Vertex3& v) {
    if (Grid3D* g = lattice()) g->setVertex(x, y, v);
}

}  // namespace stage
