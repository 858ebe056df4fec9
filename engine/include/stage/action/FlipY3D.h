#pragma once
// Turns the node over about its horizontal middle line in perspective, showing
// it upside down at the end.

#include "stage/action/Grid3DAction.h"

namespace stage {

class FlipY3D : public Grid3DAction {
public:
    // Autoreleased.
    static FlipY3D* create(float duration);

    void update(float t) override;

private:

};

}  // namespace stage
