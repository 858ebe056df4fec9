#pragma once
// Back ease: pulls back at the start and overshoots at the end.
#include "stage/action/ActionEase.h"

namespace stage {

class EaseBackInOut : public ActionEase {
public:
    static EaseBackInOut* create(ActionInterval* action);
    float ease(float t) const override;
};

}  // namespace stage
