#pragma once
// An action with a duration in seconds (0 for instant actions).

#include "stage/action/Action.h"

namespace stage {

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds; }

protected:
    float duration_ = 0.f;
};

}  // namespace stage
