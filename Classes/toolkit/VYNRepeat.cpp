/*
 * Wraps the engine's counted repeat, passing action and count unchanged.
 */
#include "VYNRepeat.h"

stage::Repeat* VYNRepeat::applyRepeat(stage::FiniteTimeAction* action, unsigned int times) {
    return stage::Repeat::create(action, times);
}
