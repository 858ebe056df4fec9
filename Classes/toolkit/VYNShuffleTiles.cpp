/*
 * Creates the engine's tile-shuffling action; the seed turns unsigned, so -1 becomes the largest
 * unsigned value.
 */
#include "VYNShuffleTiles.h"

#include "stage/base/Geometry.h"

stage::ShuffleTiles* VYNShuffleTiles::applyShuffleTiles(float duration, int w, int h, int seed) {
    return stage::ShuffleTiles::create(duration, stage::Size(static_cast<float>(w), static_cast<float>(h)),
                                       static_cast<unsigned>(seed));
}
