#pragma once
// Elastic easing out; the period is a fraction of the duration.

#include "stage/action/EaseElasticOut.h"

class VYNEaseElasticOut {
public:
    // With the engine's default period (0.3).
    static stage::EaseElasticOut* applyEaseElasticOut(stage::ActionInterval* action);
    // With the given period.
    static stage::EaseElasticOut* applyEaseElasticOut(stage::ActionInterval* action, float period);
};
