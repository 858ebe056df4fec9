#pragma once
// Fades a node to an opacity in 0..255.

#include "stage/action/FadeTo.h"

class VYNFadeTo {
public:
    // The opacity's whole part is taken as 8 bits, as by applyAlpha.
    static stage::FadeTo* applyFade(float duration, float opacity);
};
