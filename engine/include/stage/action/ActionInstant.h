#pragma once
// An action that acts at once: `update(1)` in its first step, then done.

#include "stage/action/FiniteTimeAction.h"

namespace stage {

class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override { return done_; }
    void step(float dt) override;

protected:
    bool done_ = false;
};

}  // namespace stage
