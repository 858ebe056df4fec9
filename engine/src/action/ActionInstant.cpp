/*
 * Finishes in a single step, however much time passed; starting again rearms it.
 */
#include "stage/action/ActionInstant.h"

namespace stage {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float /*dt*/) {
    done_ = true;
    update(1.f);
}

}  // namespace stage
