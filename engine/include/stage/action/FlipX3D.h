#pragma once
// Turns the node over about its vertical middle line in perspective, showing
// its mirror image at the end.

#include "stage/action/Grid3DAction.h"

namespace stage {

class FlipX3D : public Grid3DAction {
public:
    // Autoreleased.
    static FlipX3D* create(float duration);

    void update(float t) override;

private:

};

}  // namespace stage
