#pragma once
// Turns a node to an absolute angle in degrees, the short way round (at
// most 180 degrees either way).
#include "stage/action/ActionInterval.h"

namespace stage {

class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float destination_ = 0.f;
    float start_ = 0.f;
    float diff_ = 0.f;
};

}  // namespace stage
