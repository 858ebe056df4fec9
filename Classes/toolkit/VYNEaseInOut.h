#pragma once
// Rate easing (in-out) of a timed action: t to the power `rate`.

#include "stage/action/EaseInOut.h"

class VYNEaseInOut {
public:
    // Null for a null action.
    static stage::EaseInOut* applyEaseInOut(stage::ActionInterval* action, float rate);
};
