#pragma once
// Back ease: pulls back a little before moving on (overshoot 1.70158).
#include "stage/action/ActionEase.h"

namespace stage {

class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* action);
    float ease(float t) const override;
};

}  // namespace stage
