#pragma once
// Elastic easing in and out; the period is a fraction of the duration.

#include "stage/action/EaseElasticInOut.h"

class VYNEaseElasticInOut {
public:
    // With the engine's default period (0.3).
    static stage::EaseElasticInOut* applyEaseElasticInOut(stage::ActionInterval* action);
    // With the given period.
    static stage::EaseElasticInOut* applyEaseElasticInOut(stage::ActionInterval* action, float period);
};
