#pragma once
// Jumps a node by an offset: the straight move plus `jumps` parabolic hops
// of `height` points each.
#include "stage/action/ActionInterval.h"
#include "stage/base/Geometry.h"

namespace stage {

class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Point& delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Point start_;
    Point delta_;
    float height_ = 0.f;
    int jumps_ = 1;
};

}  // namespace stage
