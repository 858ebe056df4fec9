#pragma once
// Shakes each tile by up to `range` points (in depth too when shakeZ is true).
// The grid size is w × h cells (clamped by the engine to 1..120 each); the
// effect's last state stays shown when it ends.

#include "stage/action/ShakyTiles3D.h"

class VYNShakyTiles3D {
public:
    static stage::ShakyTiles3D* applyShakyTiles3D(float duration, int w, int h, int range, bool shakeZ);
};
