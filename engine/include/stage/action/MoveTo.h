#pragma once
// Moves a node to an absolute position. The position each frame is
// start + (end - start) × t, so of two moves on one node the one started
// last decides where the node is.
#include "stage/action/ActionInterval.h"
#include "stage/base/Geometry.h"

namespace stage {

class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Point& position);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Point start_;
    Point end_;
};

}  // namespace stage
