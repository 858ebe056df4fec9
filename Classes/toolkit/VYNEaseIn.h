#pragma once
// Rate easing in of a timed action: t to the power `rate`.

#include "stage/action/EaseIn.h"

class VYNEaseIn {
public:
    // Null for a null action.
    static stage::EaseIn* applyEaseIn(stage::ActionInterval* action, float rate);
};
