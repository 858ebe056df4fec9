/*
 * Takes the target out of its parent, passing on the cleanup choice made at creation.
 */
#include "stage/action/RemoveSelf.h"

#include "stage/scene/Node.h"

namespace stage {

RemoveSelf* RemoveSelf::create(bool cleanup) {
    RemoveSelf* action = new RemoveSelf();
    action->cleanup_ = cleanup;
    action->autorelease();
    return action;
}

void RemoveSelf::update(float /*t*/) {
    // Removal may stop this action, so nothing follows it here.
    if (target_) target_->removeFromParentAndCleanup(cleanup_);
}

}  // namespace stage
