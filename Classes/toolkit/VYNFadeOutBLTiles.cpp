/*
 * Packs the integer cell counts into the float Size the engine's bottom-left tile fade takes.
 */
#include "VYNFadeOutBLTiles.h"

#include "stage/base/Geometry.h"

stage::FadeOutBLTiles* VYNFadeOutBLTiles::applyFadeOutBLTiles(float duration, int w, int h) {
    return stage::FadeOutBLTiles::create(duration, stage::Size(static_cast<float>(w), static_cast<float>(h)));
}
