#pragma once
// Repeats a timed action until it is stopped.

#include "stage/action/RepeatForever.h"

class VYNRepeatForever {
public:
    // Null for a null action.
    static stage::RepeatForever* applyRepeatForever(stage::ActionInterval* action);
};
