/*
 * Wraps a timed action in the engine's two-sided rate ease, passing the rate unchanged.
 */
#include "VYNEaseInOut.h"

stage::EaseInOut* VYNEaseInOut::applyEaseInOut(stage::ActionInterval* action, float rate) {
    return stage::EaseInOut::create(action, rate);
}
