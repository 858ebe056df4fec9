/*
 * Builds a timed fade whose end opacity is fixed at 0.
 */
#include "stage/action/FadeOut.h"

namespace stage {

FadeOut* FadeOut::create(float duration) {
    FadeOut* action = new FadeOut();
    action->initWithDuration(duration);
    action->to_ = 0;
    action->autorelease();
    return action;
}

}  // namespace stage
