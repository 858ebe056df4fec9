#pragma once
// The engine's base elastic ease, which keeps the action's timing; the
// period is a fraction of the duration.

#include "stage/action/EaseElastic.h"

class VYNEaseElastic {
public:
    // With the engine's default period (0.3).
    static stage::EaseElastic* applyEaseElastic(stage::ActionInterval* action);
    // With the given period.
    static stage::EaseElastic* applyEaseElastic(stage::ActionInterval* action, float period);
};
