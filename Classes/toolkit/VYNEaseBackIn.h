#pragma once
// Back easing (overshoot at the start) of a timed action.

#include "stage/action/EaseBackIn.h"

class VYNEaseBackIn {
public:
    // Null for a null action.
    static stage::EaseBackIn* applyAction(stage::ActionInterval* action);
};
