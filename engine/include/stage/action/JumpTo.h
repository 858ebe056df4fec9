#pragma once
// Jumps a node to an absolute position with `jumps` hops of `height` points.
#include "stage/action/JumpBy.h"

namespace stage {

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Point& position, float height, int jumps);
    void startWithTarget(Node* target) override;
    // Lands exactly on the requested position at the end.
    void update(float t) override;

private:
    Point end_;
};

}  // namespace stage
