#pragma once
// Scales a node by a factor of its scale at the start.

#include "stage/action/ScaleBy.h"

class VYNScaleBy {
public:
    // Both axes by `factor`.
    static stage::ScaleBy* applyScale(float duration, float factor);
    // x by `fx`, y by `fy`.
    static stage::ScaleBy* applyScale(float duration, float fx, float fy);
};
