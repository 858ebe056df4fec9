#pragma once
// Shatters the tiles once by up to `range` points (in depth too when
// shatterZ is true).
// The grid size is w × h cells (clamped by the engine to 1..120 each); the
// effect's last state stays shown when it ends.

#include "stage/action/ShatteredTiles3D.h"

class VYNShatteredTiles3D {
public:
    static stage::ShatteredTiles3D* applyShatteredTiles3D(float duration, int w, int h, int range, bool shatterZ);
};
