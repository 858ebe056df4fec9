/*
 * Packs the offset pair into a Point and leaves the jump itself to the engine's JumpBy action.
 */
#include "VYNJumpBy.h"

stage::JumpBy* VYNJumpBy::applyJump(float duration, float dx, float dy, float height, int jumps) {
    return stage::JumpBy::create(duration, stage::Point(dx, dy), height, jumps);
}
