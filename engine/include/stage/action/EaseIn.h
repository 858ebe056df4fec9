#pragma once
// Rate ease, t^rate: slow start.
#include "stage/action/EaseRateAction.h"

namespace stage {

class EaseIn : public EaseRateAction {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    float ease(float t) const override;
};

}  // namespace stage
