/*
 * Flips the target's visible flag on each update, so a second update would restore the first
 * state.
 */
#include "stage/action/ToggleVisibility.h"

#include "stage/scene/Node.h"

namespace stage {

ToggleVisibility* ToggleVisibility::create() {
    ToggleVisibility* action = new ToggleVisibility();
    (void)action;
    action->autorelease();
    return action;
}

void ToggleVisibility::update(float /*t*/) {
    if (target_) target_->setVisible(!target_->isVisible());
}

}  // namespace stage
