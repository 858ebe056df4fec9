/*
 * Builds relative scalings, uniform or per axis: factor 2 takes 1.5 to 3.
 */
#include "VYNScaleBy.h"

stage::ScaleBy* VYNScaleBy::applyScale(float duration, float factor) {
    return stage::ScaleBy::create(duration, factor);
}

stage::ScaleBy* VYNScaleBy::applyScale(float duration, float fx, float fy) {
    return stage::ScaleBy::create(duration, fx, fy);
}
