/*
 * Shows the target on each update, whatever the time, and skips a missing target.
 */
#include "stage/action/Show.h"

#include "stage/scene/Node.h"

namespace stage {

Show* Show::create() {
    Show* action = new Show();
    (void)action;
    action->autorelease();
    return action;
}

void Show::update(float /*t*/) {
    if (target_) target_->setVisible(true);
}

}  // namespace stage
