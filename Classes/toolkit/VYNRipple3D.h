#pragma once
// Ripples from a centre (design points) out to `radius`.
// The grid size is w × h cells (clamped by the engine to 1..120 each); the
// effect's last state stays shown when it ends.

#include "stage/action/Ripple3D.h"

class VYNRipple3D {
public:
    static stage::Ripple3D* applyRipple3D(float duration, int w, int h, float x, float y, float radius, int waves,
                                          float amplitude);
};
