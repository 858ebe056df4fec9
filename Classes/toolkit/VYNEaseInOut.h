#pragma once
// Rate easing in and out of a timed action: in over the first half, out over
// the second.

#include "stage/action/EaseInOut.h"

class VYNEaseInOut {
public:
    // Null for a null action.
    static stage::EaseInOut* applyEaseInOut(stage::ActionInterval* action, float rate);
};
