#pragma once
// Moves a node by an offset in design points.

#include "stage/action/MoveBy.h"

class VYNMoveBy {
public:
    // Moves by (dx, dy) in `duration` seconds.
    static stage::MoveBy* applyMove(float duration, float dx, float dy);
};
