#pragma once
// Moves a node by an offset from where it was when the action started:
// position = start + delta × t each frame (set, not added).
#include "stage/action/ActionInterval.h"
#include "stage/base/Geometry.h"

namespace stage {

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Point& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Point start_;
    Point delta_;
};

}  // namespace stage
