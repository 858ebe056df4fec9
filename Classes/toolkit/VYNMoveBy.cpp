/*
 * Packs the offset pair into a Point and leaves the movement to the engine's MoveBy action.
 */
#include "VYNMoveBy.h"

stage::MoveBy* VYNMoveBy::applyMove(float duration, float dx, float dy) {
    return stage::MoveBy::create(duration, stage::Point(dx, dy));
}
