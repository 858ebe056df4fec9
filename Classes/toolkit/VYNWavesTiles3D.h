#pragma once
// Waves the tiles in depth: `waves` waves of the given amplitude.
// The grid size is w × h cells (clamped by the engine to 1..120 each); the
// effect's last state stays shown when it ends.

#include "stage/action/WavesTiles3D.h"

class VYNWavesTiles3D {
public:
    static stage::WavesTiles3D* applyWavesTiles3D(float duration, int w, int h, int waves, float amplitude);
};
