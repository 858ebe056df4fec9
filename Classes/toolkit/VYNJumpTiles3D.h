#pragma once
// Makes the tiles jump in depth, `jumps` times, alternately.
// The grid size is w × h cells (clamped by the engine to 1..120 each); the
// effect's last state stays shown when it ends.

#include "stage/action/JumpTiles3D.h"

class VYNJumpTiles3D {
public:
    static stage::JumpTiles3D* applyJumpTiles3D(float duration, int w, int h, int jumps, float amplitude);
};
