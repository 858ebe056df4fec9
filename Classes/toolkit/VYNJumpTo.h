#pragma once
// Jumps a node to a point along `jumps` hops of the given height.

#include "stage/action/JumpTo.h"

class VYNJumpTo {
public:
    // To (x, y), design points.
    static stage::JumpTo* applyJump(float duration, float x, float y, float height, int jumps);
};
