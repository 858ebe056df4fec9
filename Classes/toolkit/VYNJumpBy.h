#pragma once
// Jumps a node by an offset along `jumps` hops of the given height.

#include "stage/action/JumpBy.h"

class VYNJumpBy {
public:
    // By (dx, dy), design points.
    static stage::JumpBy* applyJump(float duration, float dx, float dy, float height, int jumps);
};
