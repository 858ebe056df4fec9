#pragma once
// Back easing (overshoot at both ends) of a timed action.

#include "stage/action/EaseBackInOut.h"

class VYNEaseBackInOut {
public:
    // Null for a null action.
    static stage::EaseBackInOut* applyAction(stage::ActionInterval* action);
};
