#pragma once
// Shakes every vertex of the lattice by up to `range` points each frame (and
// in depth too when shakeZ).

#include <random>
#include "stage/action/Grid3DAction.h"

namespace stage {

class Shaky3D : public Grid3DAction {
public:
    // Autoreleased.
    static Shaky3D* create(float duration, const Size& gridSize, int range, bool shakeZ);

    void update(float t) override;

private:
    int range_{};
    bool shakeZ_{};
    std::mt19937 rng_{12345};
};

}  // namespace stage
