#pragma once
// Elastic eases: a decaying spring. `period` is the spring's period as a
// fraction of the duration (0.3 by default). The ends are exact: t = 0 and
// t = 1 map to themselves.
#include "stage/action/ActionEase.h"

namespace stage {

class EaseElastic : public ActionEase {
public:
    static constexpr float DEFAULT_PERIOD = 0.3f;
    // The base form keeps the inner action's timing.
    static EaseElastic* create(ActionInterval* action, float period = DEFAULT_PERIOD);
    float getPeriod() const { return period_; }
    void setPeriod(float period) { period_ = period; }

protected:
    bool initWithAction(ActionInterval* inner, float period);
    float period_ = DEFAULT_PERIOD;
};

}  // namespace stage
