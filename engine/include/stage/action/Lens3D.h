#pragma once
// A lens over a centre: the picture bulges towards the viewer inside the radius,
// magnifying what is under it.

#include "stage/action/Grid3DAction.h"

namespace stage {

class Lens3D : public Grid3DAction {
public:
    // Autoreleased.
    static Lens3D* create(float duration, const Size& gridSize, const Point& position, float radius);

    void update(float t) override;

private:
    Point position_{};
    float radius_{};
};

}  // namespace stage
