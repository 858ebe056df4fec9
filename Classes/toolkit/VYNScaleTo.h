#pragma once
// Scales a node to an absolute scale.

#include "stage/action/ScaleTo.h"

class VYNScaleTo {
public:
    // Both axes to `scale`.
    static stage::ScaleTo* applyScale(float duration, float scale);
    // x to `sx`, y to `sy`.
    static stage::ScaleTo* applyScale(float duration, float sx, float sy);
};
