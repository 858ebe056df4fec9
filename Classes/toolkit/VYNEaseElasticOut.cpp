/*
 * Wraps a timed action in the engine's elastic-out ease; the shorter overload leaves the period to
 * the engine.
 */
#include "VYNEaseElasticOut.h"

stage::EaseElasticOut* VYNEaseElasticOut::applyEaseElasticOut(stage::ActionInterval* action) {
    return stage::EaseElasticOut::create(action);
}

stage::EaseElasticOut* VYNEaseElasticOut::applyEaseElasticOut(stage::ActionInterval* action, float period) {
    return stage::EaseElasticOut::create(action, period);
}
