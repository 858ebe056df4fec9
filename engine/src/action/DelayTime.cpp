/*
 * Makes an autoreleased interval action that has just a duration to run through.
 */
#include "stage/action/DelayTime.h"

namespace stage {

DelayTime* DelayTime::create(float duration) {
    DelayTime* action = new DelayTime();
    action->initWithDuration(duration);
    action->autorelease();
    return action;
}

}  // namespace stage
