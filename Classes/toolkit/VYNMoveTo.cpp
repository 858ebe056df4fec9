/*
 * Packs the target coordinates into a Point and leaves the movement to the engine's MoveTo action.
 */
#include "VYNMoveTo.h"

stage::MoveTo* VYNMoveTo::applyMove(float duration, float x, float y) {
    return stage::MoveTo::create(duration, stage::Point(x, y));
}
