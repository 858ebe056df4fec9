#include "stage/action/EaseElastic.h"

namespace stage {

EaseElastic* EaseElastic::create(ActionInterval* action, float period) {
    if (!action) return nullptr;
    EaseElastic* ease = new EaseElastic();
    ease->initWithAction(action, period);
    ease->autorelease();
    return ease;
}

bool EaseElastic::initWithAction(ActionInterval* inner, float period) {
    // A period of 0 would divide by zero in the curves.
    period_ = period > 0.f ? period : DEFAULT_PERIOD;
    return ActionEase::initWithAction(inner);
}

}  // namespace stage
