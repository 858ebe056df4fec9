#pragma once
// Flat waves, sideways and/or up and down.
// The grid size is w × h cells (clamped by the engine to 1..120 each); the
// effect's last state stays shown when it ends.

#include "stage/action/Waves.h"

class VYNWaves {
public:
    static stage::Waves* applyWaves(float duration, int w, int h, int waves, float amplitude, bool horizontal,
                                    bool vertical);
};
