#pragma once
// An action changes a node over time. The action manager calls
// `startWithTarget` when the action is run on a node, `step(dt)` once per
// frame with the frame's dt, and `stop` when it is done or removed.
// `update(t)` applies the state at normalised time t in 0..1.
//
// Time model: an action accumulates dt from its first step; a timed action
// of duration D reaches t = 1 after D seconds of steps (60 frames for 1 s at
// 1/60 s), and an instant action acts in its first step. Inside sequences an
// instant action acts in the frame in which it is reached.

#include "stage/base/Ref.h"

namespace stage {

class Node;

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    Action() = default;
    ~Action() override;

    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual bool isDone() const { return true; }
    virtual void step(float /*dt*/) {}
    virtual void update(float /*t*/) {}

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    void setTarget(Node* target) { target_ = target; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Node* target_ = nullptr;          // not retained (the action manager keeps the node alive)
    Node* originalTarget_ = nullptr;
    int tag_ = INVALID_TAG;
};

}  // namespace stage
