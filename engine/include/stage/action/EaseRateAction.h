#pragma once
// An ease with a rate (the exponent of the power curve).
#include "stage/action/ActionEase.h"

namespace stage {

class EaseRateAction : public ActionEase {
public:
    float getRate() const { return rate_; }
    void setRate(float rate) { rate_ = rate; }

protected:
    bool initWithAction(ActionInterval* inner, float rate);
    float rate_ = 1.f;
};

}  // namespace stage
