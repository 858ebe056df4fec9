#pragma once
// Waves that run through the lattice in depth: the picture bulges towards and
// away from the viewer.

#include "stage/action/Grid3DAction.h"

namespace stage {

class Waves3D : public Grid3DAction {
public:
    // Autoreleased.
    static Waves3D* create(float duration, const Size& gridSize, int waves, float amplitude);

    void update(float t) override;

private:
    int waves_{};
    float amplitude_{};
};

}  // namespace stage
