#pragma once
// Rate ease, slow start and end: the power curve on each half.
#include "stage/action/EaseRateAction.h"

namespace stage {

class EaseInOut : public EaseRateAction {
public:
    static EaseInOut* create(ActionInterval* action, float rate);
    float ease(float t) const override;
};

}  // namespace stage
