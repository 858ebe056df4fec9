#pragma once
// Back easing (overshoot at the end) of a timed action.

#include "stage/action/EaseBackOut.h"

class VYNEaseBackOut {
public:
    // Null for a null action.
    static stage::EaseBackOut* applyAction(stage::ActionInterval* action);
};
