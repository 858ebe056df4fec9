/*
 * Builds the engine's depth wave action from a whole-number grid given as floats.
 */
#include "VYNWaves3D.h"

#include "stage/base/Geometry.h"

stage::Waves3D* VYNWaves3D::applyWaves3D(float duration, int w, int h, int waves, float amplitude) {
    return stage::Waves3D::create(duration, stage::Size(static_cast<float>(w), static_cast<float>(h)), waves,
                                  amplitude);
}
