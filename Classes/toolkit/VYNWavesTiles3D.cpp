/*
 * Builds the engine's tile wave action; wave count and amplitude pass through as they are given.
 */
#include "VYNWavesTiles3D.h"

#include "stage/base/Geometry.h"

stage::WavesTiles3D* VYNWavesTiles3D::applyWavesTiles3D(float duration, int w, int h, int waves, float amplitude) {
    return stage::WavesTiles3D::create(duration, stage::Size(static_cast<float>(w), static_cast<float>(h)), waves,
                                       amplitude);
}
