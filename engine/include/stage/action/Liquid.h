#pragma once
// A liquid wobble: inner vertices sway in x and y with waves (the edges stay).

#include "stage/action/Grid3DAction.h"

namespace stage {

class Liquid : public Grid3DAction {
public:
    // Autoreleased.
    static Liquid* create(float duration, const Size& gridSize, int waves, float amplitude);

    void update(float t) override;

private:
    int waves_{};
    float amplitude_{};
};

}  // namespace stage
