/*
 * Builds the engine's lens action, with the cell counts cast into a float Size and the centre
 * packed into a Point.
 */
#include "VYNLens3D.h"

#include "stage/base/Geometry.h"

stage::Lens3D* VYNLens3D::applyLens3D(float duration, int w, int h, float x, float y, float radius) {
    return stage::Lens3D::create(duration, stage::Size(static_cast<float>(w), static_cast<float>(h)),
                                 stage::Point(x, y), radius);
}
