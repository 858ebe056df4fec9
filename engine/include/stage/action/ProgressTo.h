#pragma once
// Moves a progress timer's percentage from where it stands to a target over
// the duration. On a node that is not a progress timer it does nothing.

#include "stage/action/ActionInterval.h"

namespace stage {

class ProgressTo : public ActionInterval {
public:
    // Autoreleased.
    static ProgressTo* create(float duration, float percentage);

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float to_ = 0.f;
    float from_ = 0.f;
};

}  // namespace stage
