#pragma once
// Moves a progress timer's percentage from one given value to another over
// the duration. On a node that is not a progress timer it does nothing.

#include "stage/action/ActionInterval.h"

namespace stage {

class ProgressFromTo : public ActionInterval {
public:
    // Autoreleased.
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float from_ = 0.f;
    float to_ = 0.f;
};

}  // namespace stage
