#pragma once
// Turns a node by an angle relative to its angle at the start
// (degrees, positive turns clockwise on screen).

#include "stage/action/RotateBy.h"

class VYNRotateBy {
public:
    // Turns by `degrees` in `duration` seconds.
    static stage::RotateBy* applyRotate(float duration, float degrees);
};
