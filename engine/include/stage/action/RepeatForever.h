#pragma once
// Runs a timed action again and again until stopped; time left over when a
// run ends carries into the next run.
#include "stage/action/ActionInterval.h"

namespace stage {

class RepeatForever : public ActionInterval {
public:
    // Autoreleased.
    static RepeatForever* create(ActionInterval* action);

    ~RepeatForever() override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void stop() override;
    bool isDone() const override { return false; }
    ActionInterval* getInnerAction() const { return inner_; }

private:
    ActionInterval* inner_ = nullptr;  // retained
};

}  // namespace stage
