/*
 * Builds the engine's ripple action, packing the cell counts into a float Size and the centre into
 * a Point.
 */
#include "VYNRipple3D.h"

#include "stage/base/Geometry.h"

stage::Ripple3D* VYNRipple3D::applyRipple3D(float duration, int w, int h, float x, float y, float radius, int waves,
                                            float amplitude) {
    return stage::Ripple3D::create(duration, stage::Size(static_cast<float>(w), static_cast<float>(h)),
                                   stage::Point(x, y), radius, waves, amplitude);
}
