#pragma once
// Rings of ripples spreading from a centre within a radius, in depth.

#include "stage/action/Grid3DAction.h"

namespace stage {

class Ripple3D : public Grid3DAction {
public:
    // Autoreleased.
    static Ripple3D* create(float duration, const Size& gridSize, const Point& position, float radius, int waves, float amplitude);

    void update(float t) override;

private:
    Point position_{};
    float radius_{};
    int waves_{};
    float amplitude_{};
};

}  // namespace stage
