#pragma once
// Rate ease, t^(1/rate): slow end.
#include "stage/action/EaseRateAction.h"

namespace stage {

class EaseOut : public EaseRateAction {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    float ease(float t) const override;
};

}  // namespace stage
