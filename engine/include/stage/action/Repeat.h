#pragma once
// Runs an action a given number of times in a row; each run restarts the
// action from the node's state at that moment.
#include "stage/action/ActionInterval.h"

namespace stage {

class Repeat : public ActionInterval {
public:
    // Autoreleased. `times` runs in all (0 runs nothing).
    static Repeat* create(FiniteTimeAction* action, unsigned times);

    ~Repeat() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    bool isDone() const override;

private:
    FiniteTimeAction* inner_ = nullptr;  // retained
    unsigned times_ = 1;
    unsigned total_ = 0;      // runs finished so far
};

}  // namespace stage
