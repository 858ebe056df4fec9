/*
 * Creates the engine's vertex-shaking action, passing the whole cell counts as a float Size.
 */
#include "VYNShaky3D.h"

#include "stage/base/Geometry.h"

stage::Shaky3D* VYNShaky3D::applyShaky3D(float duration, int w, int h, int range, bool shakeZ) {
    return stage::Shaky3D::create(duration, stage::Size(static_cast<float>(w), static_cast<float>(h)), range, shakeZ);
}
