/*
 * Creates the engine's tile-shattering action from int cell counts turned into a float Size, with
 * range and shatterZ passed unchanged.
 */
#include "VYNShatteredTiles3D.h"

#include "stage/base/Geometry.h"

stage::ShatteredTiles3D* VYNShatteredTiles3D::applyShatteredTiles3D(float duration, int w, int h, int range,
                                                                    bool shatterZ) {
    return stage::ShatteredTiles3D::create(duration, stage::Size(static_cast<float>(w), static_cast<float>(h)), range,
                                           shatterZ);
}
