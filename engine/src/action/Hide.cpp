/*
 * Hides the target on each update, whatever the time, and skips a missing target.
 */
#include "stage/action/Hide.h"

#include "stage/scene/Node.h"

namespace stage {

Hide* Hide::create() {
    Hide* action = new Hide();
    (void)action;
    action->autorelease();
    return action;
}

void Hide::update(float /*t*/) {
    if (target_) target_->setVisible(false);
}

}  // namespace stage
