/*
 * Wraps a timed action in the engine's two-sided elastic ease; the shorter overload leaves the
 * period to the engine.
 */
#include "VYNEaseElasticInOut.h"

stage::EaseElasticInOut* VYNEaseElasticInOut::applyEaseElasticInOut(stage::ActionInterval* action) {
    return stage::EaseElasticInOut::create(action);
}

stage::EaseElasticInOut* VYNEaseElasticInOut::applyEaseElasticInOut(stage::ActionInterval* action, float period) {
    return stage::EaseElasticInOut::create(action, period);
}
