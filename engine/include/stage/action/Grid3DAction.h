#pragma once
// A grid effect that moves the vertices of a lattice.

#include "stage/action/GridAction.h"
#include "stage/action/Grid3D.h"

namespace stage {

class Grid3DAction : public GridAction {
protected:
    GridBase* makeGrid() const override;
    bool fits(GridBase* grid) const override;
    Grid3D* lattice() const;
    Vertex3 vertex(int x, int y) const;
    Vertex3 originalVertex(int x, int y) const;
    void setVertex(int x, int y, const Vertex3& v);
};

}  // namespace stage
