/*
 * Builds a relative turn, so running 10 degrees twice adds 20.
 */
#include "VYNRotateTo.h"

stage::RotateBy* VYNRotateTo::applyRotate(float duration, float degrees) {
    return stage::RotateBy::create(duration, degrees);
}
