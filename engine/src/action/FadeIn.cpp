/*
 * Builds a timed fade whose end opacity is fixed at 255.
 */
#include "stage/action/FadeIn.h"

namespace stage {

FadeIn* FadeIn::create(float duration) {
    FadeIn* action = new FadeIn();
    action->initWithDuration(duration);
    action->to_ = 255;
    action->autorelease();
    return action;
}

}  // namespace stage
