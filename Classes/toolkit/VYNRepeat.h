#pragma once
// Runs an action a given number of times in a row.

#include "stage/action/Repeat.h"

class VYNRepeat {
public:
    // `times` runs in all; null for a null action.
    static stage::Repeat* applyRepeat(stage::FiniteTimeAction* action, unsigned int times);
};
