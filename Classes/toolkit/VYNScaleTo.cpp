/*
 * Builds absolute scalings, uniform or per axis: 2 ends at 2 from any start.
 */
#include "VYNScaleTo.h"

stage::ScaleTo* VYNScaleTo::applyScale(float duration, float scale) { return stage::ScaleTo::create(duration, scale); }

stage::ScaleTo* VYNScaleTo::applyScale(float duration, float sx, float sy) {
    return stage::ScaleTo::create(duration, sx, sy);
}
