/*
 * Each call draws one number from the shared random source, which shifts what later users of it
 * get.
 */
#include "VYNTurnOffTiles.h"

#include "stage/base/Geometry.h"
#include "stage/base/Random.h"

stage::TurnOffTiles* VYNTurnOffTiles::applyTurnOffTiles(float duration, int w, int h) {
    return stage::TurnOffTiles::create(duration, stage::Size(static_cast<float>(w), static_cast<float>(h)),
                                       stage::Random::getInstance()->next());
}
