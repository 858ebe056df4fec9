#pragma once
// Flat waves: inner vertices sway sideways (vertical waves) and/or up and down
// (horizontal waves).

#include "stage/action/Grid3DAction.h"

namespace stage {

class Waves : public Grid3DAction {
public:
    // Autoreleased.
    static Waves* create(float duration, const Size& gridSize, int waves, float amplitude, bool horizontal, bool vertical);

    void update(float t) override;

private:
    int waves_{};
    float amplitude_{};
    bool horizontal_{};
    bool vertical_{};
};

}  // namespace stage
