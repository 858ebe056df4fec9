#pragma once
// Base of the grid effects: a timed action that gives its node a grid (or
// reuses the one it has when it is of the same kind and size), switches it
// on, and moves its vertices or tiles in update(t). When the action ends the
// grid stays on, showing the effect's last state (a faded-out set of tiles
// stays faded); a later grid effect on the node takes it over.

#include "stage/action/ActionInterval.h"
#include "stage/base/Geometry.h"

namespace stage {

class GridBase;

class GridAction : public ActionInterval {
public:
    bool initWithDuration(float duration, const Size& gridSize);
    void startWithTarget(Node* target) override;
    const Size& getGridSize() const { return gridSize_; }

protected:
    // A new grid of this effect's kind (autoreleased).
    virtual GridBase* makeGrid() const = 0;
    // Whether the node's present grid can be reused.
    virtual bool fits(GridBase* grid) const = 0;
    GridBase* grid() const;
    int cols() const { return static_cast<int>(gridSize_.width); }
    int rows() const { return static_cast<int>(gridSize_.height); }

    Size gridSize_{1, 1};
};

}  // namespace stage
