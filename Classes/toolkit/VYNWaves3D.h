#pragma once
// Waves across the grid in depth: `waves` waves of the given amplitude.
// The grid size is w × h cells (clamped by the engine to 1..120 each); the
// effect's last state stays shown when it ends.

#include "stage/action/Waves3D.h"

class VYNWaves3D {
public:
    static stage::Waves3D* applyWaves3D(float duration, int w, int h, int waves, float amplitude);
};
