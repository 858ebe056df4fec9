/*
 * Binds an action to its node; stopping clears target_ but keeps originalTarget_.
 */
#include "stage/action/Action.h"

namespace stage {

Action::~Action() = default;

void Action::startWithTarget(Node* target) {
    originalTarget_ = target;
    target_ = target;
}

void Action::stop() { target_ = nullptr; }

}  // namespace stage
