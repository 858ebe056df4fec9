#pragma once
// Flips the node over its vertical axis in depth.

#include "stage/action/FlipX3D.h"

class VYNFlipX3D {
public:
    static stage::FlipX3D* applyFlipX3D(float duration);
};
