/*
 * Creates the engine's tile-shaking action; the int cell counts become the float Size it takes.
 */
#include "VYNShakyTiles3D.h"

#include "stage/base/Geometry.h"

stage::ShakyTiles3D* VYNShakyTiles3D::applyShakyTiles3D(float duration, int w, int h, int range, bool shakeZ) {
    return stage::ShakyTiles3D::create(duration, stage::Size(static_cast<float>(w), static_cast<float>(h)), range,
                                       shakeZ);
}
