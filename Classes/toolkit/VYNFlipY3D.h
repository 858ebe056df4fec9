#pragma once
// Flips the node over its horizontal axis in depth.

#include "stage/action/FlipY3D.h"

class VYNFlipY3D {
public:
    static stage::FlipY3D* applyFlipY3D(float duration);
};
