#pragma once
// Back ease: overshoots the end a little and settles back.
#include "stage/action/ActionEase.h"

namespace stage {

class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);
    float ease(float t) const override;
};

}  // namespace stage
