#pragma once
// Elastic easing in; the period is a fraction of the duration.

#include "stage/action/EaseElasticIn.h"

class VYNEaseElasticIn {
public:
    // With the engine's default period (0.3).
    static stage::EaseElasticIn* applyEaseElasticIn(stage::ActionInterval* action);
    // With the given period.
    static stage::EaseElasticIn* applyEaseElasticIn(stage::ActionInterval* action, float period);
};
