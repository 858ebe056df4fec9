/*
 * Builds the engine's flat wave action; the two flags pass through unchanged, so both may be set
 * together.
 */
#include "VYNWaves.h"

#include "stage/base/Geometry.h"

stage::Waves* VYNWaves::applyWaves(float duration, int w, int h, int waves, float amplitude, bool horizontal,
                                   bool vertical) {
    return stage::Waves::create(duration, stage::Size(static_cast<float>(w), static_cast<float>(h)), waves, amplitude,
                                horizontal, vertical);
}
