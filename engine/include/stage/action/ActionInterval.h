#pragma once
// A timed action: accumulates the steps' dt and calls update with
// t = elapsed / duration clamped to 0..1. A duration of 0 reaches t = 1 in
// the first step. Done once the elapsed time has reached the duration.

#include "stage/action/FiniteTimeAction.h"

namespace stage {

class ActionInterval : public FiniteTimeAction {
public:
    // Autoreleased; does nothing for `duration` seconds.
    static ActionInterval* create(float duration);

    bool initWithDuration(float duration);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    float getElapsed() const { return static_cast<float>(elapsed_); }

protected:
    double elapsed_ = 0.0;
    bool firstStep_ = true;
};

}  // namespace stage
