/*
 * Builds a relative turn: 30 degrees from 10 ends at 40.
 */
#include "VYNRotateBy.h"

stage::RotateBy* VYNRotateBy::applyRotate(float duration, float degrees) {
    return stage::RotateBy::create(duration, degrees);
}
