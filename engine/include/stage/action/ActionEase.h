#pragma once
// Wraps a timed action and bends its time: update(t) passes easing(t) to the
// inner action. The base form passes t unchanged.

#include "stage/action/ActionInterval.h"

namespace stage {

class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;
    bool initWithAction(ActionInterval* inner);
    void startWithTarget(Node* target) override;
    void stop() override;
    // The end point is exact whatever the curve: t = 1 passes 1.
    void update(float t) override { inner_->update(t >= 1.f ? 1.f : ease(t)); }
    virtual float ease(float t) const { return t; }
    ActionInterval* getInnerAction() const { return inner_; }

protected:
    ActionInterval* inner_ = nullptr;  // retained
};

}  // namespace stage
