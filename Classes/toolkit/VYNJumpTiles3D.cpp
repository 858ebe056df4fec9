/*
 * Builds the engine's tile-jump action; the whole-number cell counts are cast because the grid
 * travels as a float Size, so 16 by 12 becomes (16.0, 12.0).
 */
#include "VYNJumpTiles3D.h"

#include "stage/base/Geometry.h"

stage::JumpTiles3D* VYNJumpTiles3D::applyJumpTiles3D(float duration, int w, int h, int jumps, float amplitude) {
    return stage::JumpTiles3D::create(duration, stage::Size(static_cast<float>(w), static_cast<float>(h)), jumps,
                                      amplitude);
}
