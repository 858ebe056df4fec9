#pragma once
// Rate easing out of a timed action: t to the power 1 / `rate`.

#include "stage/action/EaseOut.h"

class VYNEaseOut {
public:
    // Null for a null action.
    static stage::EaseOut* applyEaseOut(stage::ActionInterval* action, float rate);
};
