#pragma once
// Turns a node by an angle in degrees relative to its angle at start
// (positive turns clockwise on screen).
#include "stage/action/ActionInterval.h"

namespace stage {

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float delta_ = 0.f;
    float start_ = 0.f;
};

}  // namespace stage
