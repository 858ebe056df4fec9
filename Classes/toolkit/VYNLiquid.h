#pragma once
// Liquid wobble of the grid's vertices.
// The grid size is w × h cells (clamped by the engine to 1..120 each); the
// effect's last state stays shown when it ends.

#include "stage/action/Liquid.h"

class VYNLiquid {
public:
    static stage::Liquid* applyLiquid(float duration, int w, int h, int waves, float amplitude);
};
