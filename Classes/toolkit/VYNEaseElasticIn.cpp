/*
 * Wraps a timed action in the engine's elastic-in ease; the shorter overload leaves the period to
 * the engine.
 */
#include "VYNEaseElasticIn.h"

stage::EaseElasticIn* VYNEaseElasticIn::applyEaseElasticIn(stage::ActionInterval* action) {
    return stage::EaseElasticIn::create(action);
}

stage::EaseElasticIn* VYNEaseElasticIn::applyEaseElasticIn(stage::ActionInterval* action, float period) {
    return stage::EaseElasticIn::create(action, period);
}
