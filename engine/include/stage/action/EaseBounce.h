#pragma once
// Bounce eases: a ball dropped onto the end point. The base form itself
// leaves the timing unchanged.
#include "stage/action/ActionEase.h"

namespace stage {

class EaseBounce : public ActionEase {
public:
    // The base form keeps the inner action's timing.
    static EaseBounce* create(ActionInterval* action);
    // The bouncing-ball curve from 0 to 1 (bounces at the end).
    static float bounceTime(float t);
};

}  // namespace stage
