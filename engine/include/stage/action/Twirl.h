#pragma once
// A twirl about a centre: vertices turn about it, those further out less.

#include "stage/action/Grid3DAction.h"

namespace stage {

class Twirl : public Grid3DAction {
public:
    // Autoreleased.
    static Twirl* create(float duration, const Size& gridSize, const Point& position, int twirls, float amplitude);

    void update(float t) override;

private:
    Point position_{};
    int twirls_{};
    float amplitude_{};
};

}  // namespace stage
