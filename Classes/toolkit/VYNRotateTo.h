#pragma once
// Despite its name a relative turn, the same action as VYNRotateBy: the
// screens' rocking motions (-5 then 0 leaves the node 5 degrees off) are
// written against this.

#include "stage/action/RotateBy.h"

class VYNRotateTo {
public:
    // Turns by `degrees` from the node's angle at the start.
    static stage::RotateBy* applyRotate(float duration, float degrees);
};
