/*
 * Keeps the easing rate beside the inner action that ActionEase takes.
 */
#include "stage/action/EaseRateAction.h"

namespace stage {

bool EaseRateAction::initWithAction(ActionInterval* inner, float rate) {
    rate_ = rate;
    return ActionEase::initWithAction(inner);
}

}  // namespace stage
