/*
 * Reduces a float opacity to one byte for the engine's fade action.
 */
#include "VYNFadeTo.h"

#include <cstdint>

stage::FadeTo* VYNFadeTo::applyFade(float duration, float opacity) {
    // The range test keeps the cast defined; NaN fails it and gives 0. 300 gives 44, -1 gives 255.
    long long whole = opacity > -9.0e18f && opacity < 9.0e18f ? static_cast<long long>(opacity) : 0;
    return stage::FadeTo::create(duration, static_cast<uint8_t>(whole & 0xff));
}
