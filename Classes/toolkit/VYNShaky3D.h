#pragma once
// Shakes the grid's vertices by up to `range` points at random (in depth too
// when shakeZ is true).
// The grid size is w × h cells (clamped by the engine to 1..120 each); the
// effect's last state stays shown when it ends.

#include "stage/action/Shaky3D.h"

class VYNShaky3D {
public:
    static stage::Shaky3D* applyShaky3D(float duration, int w, int h, int range, bool shakeZ);
};
