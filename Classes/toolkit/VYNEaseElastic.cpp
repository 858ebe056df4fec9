/*
 * Wraps a timed action in the engine's base elastic class; the shorter overload leaves the period
 * to the engine.
 */
#include "VYNEaseElastic.h"

stage::EaseElastic* VYNEaseElastic::applyEaseElastic(stage::ActionInterval* action) {
    return stage::EaseElastic::create(action);
}

stage::EaseElastic* VYNEaseElastic::applyEaseElastic(stage::ActionInterval* action, float period) {
    return stage::EaseElastic::create(action, period);
}
