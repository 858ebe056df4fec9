/*
 * Builds the engine's liquid action; the cell counts are cast because the grid size is a float
 * Size.
 */
#include "VYNLiquid.h"

#include "stage/base/Geometry.h"

stage::Liquid* VYNLiquid::applyLiquid(float duration, int w, int h, int waves, float amplitude) {
    return stage::Liquid::create(duration, stage::Size(static_cast<float>(w), static_cast<float>(h)), waves, amplitude);
}
