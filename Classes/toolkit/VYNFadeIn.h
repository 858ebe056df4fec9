#pragma once
// Fades a node to opacity 255.

#include "stage/action/FadeIn.h"

class VYNFadeIn {
public:
    static stage::FadeIn* applyFadeIn(float duration);
};
