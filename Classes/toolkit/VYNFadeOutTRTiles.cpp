/*
 * Packs the integer cell counts into the float Size the engine's top-right tile fade takes.
 */
#include "VYNFadeOutTRTiles.h"

#include "stage/base/Geometry.h"

stage::FadeOutTRTiles* VYNFadeOutTRTiles::applyFadeOutTRTiles(float duration, int w, int h) {
    return stage::FadeOutTRTiles::create(duration, stage::Size(static_cast<float>(w), static_cast<float>(h)));
}
