/*
 * Packs the target coordinates into a Point and leaves the jump itself to the engine's JumpTo
 * action.
 */
#include "VYNJumpTo.h"

stage::JumpTo* VYNJumpTo::applyJump(float duration, float x, float y, float height, int jumps) {
    return stage::JumpTo::create(duration, stage::Point(x, y), height, jumps);
}
