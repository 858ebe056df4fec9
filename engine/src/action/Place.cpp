/*
 * Puts the target at a stored position on each update, ignoring time and doing nothing without a
 * target.
 */
#include "stage/action/Place.h"

#include "stage/scene/Node.h"

namespace stage {

Place* Place::create(const Point& position) {
    Place* action = new Place();
    action->position_ = position;
    action->autorelease();
    return action;
}

void Place::update(float /*t*/) {
    if (target_) target_->setPosition(position_);
}

}  // namespace stage
