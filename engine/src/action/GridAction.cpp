/*
 * Makes sure the target carries an active grid of the right kind and size when the action starts,
 * and gives subclasses access to it.
 */
#include "stage/action/GridAction.h"

#include <algorithm>
#include <cmath>

#include "stage/action/GridBase.h"
#include "stage/scene/Node.h"

namespace stage {

bool GridAction::initWithDuration(float duration, const Size& gridSize) {
    ActionInterval::initWithDuration(duration);
    // This is the same rounding and 1 to 120 range as in GridBase, so fits() can compare sizes
    // exactly: 0.5 becomes 1 and 200 becomes 120.
    gridSize_ = Size(std::min(120.f, std::max(1.f, std::floor(gridSize.width))),
                     std::min(120.f, std::max(1.f, std::floor(gridSize.height))));
    return true;
}

void GridAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    auto* present = dynamic_cast<GridBase*>(target->getGrid());
    // A fitting grid is kept as it is, with its current vertices.
    if (!present || !fits(present)) {
        present = makeGrid();
        target->setGrid(present);
    }
    present->setActive(true);
}

GridBase* GridAction::grid() const { return target_ ? dynamic_cast<GridBase*>(target_->getGrid()) : nullptr; }

}  // namespace stage
