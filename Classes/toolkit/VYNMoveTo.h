#pragma once
// Moves a node to a point in design points.

#include "stage/action/MoveTo.h"

class VYNMoveTo {
public:
    // Moves to (x, y) in `duration` seconds.
    static stage::MoveTo* applyMove(float duration, float x, float y);
};
