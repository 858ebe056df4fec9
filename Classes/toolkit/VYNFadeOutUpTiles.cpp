/*
 * Packs the integer cell counts into the float Size the engine's upward tile fade takes.
 */
#include "VYNFadeOutUpTiles.h"

#include "stage/base/Geometry.h"

stage::FadeOutUpTiles* VYNFadeOutUpTiles::applyFadeOutUpTiles(float duration, int w, int h) {
    return stage::FadeOutUpTiles::create(duration, stage::Size(static_cast<float>(w), static_cast<float>(h)));
}
