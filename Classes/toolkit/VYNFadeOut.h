#pragma once
// Fades a node to opacity 0.

#include "stage/action/FadeOut.h"

class VYNFadeOut {
public:
    static stage::FadeOut* applyFadeOut(float duration);
};
