/*
 * Builds the engine's twirl action, joining the loose x and y into its centre point.
 */
#include "VYNTwirl.h"

#include "stage/base/Geometry.h"

stage::Twirl* VYNTwirl::applyTwirl(float duration, int w, int h, float x, float y, int twirls, float amplitude) {
    return stage::Twirl::create(duration, stage::Size(static_cast<float>(w), static_cast<float>(h)), stage::Point(x, y),
                                twirls, amplitude);
}
