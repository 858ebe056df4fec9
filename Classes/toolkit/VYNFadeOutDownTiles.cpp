/*
 * Packs the integer cell counts into the float Size the engine's downward tile fade takes.
 */
#include "VYNFadeOutDownTiles.h"

#include "stage/base/Geometry.h"

stage::FadeOutDownTiles* VYNFadeOutDownTiles::applyFadeOutDownTiles(float duration, int w, int h) {
    return stage::FadeOutDownTiles::create(duration, stage::Size(static_cast<float>(w), static_cast<float>(h)));
}
