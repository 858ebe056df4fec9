/*
 * Wraps a timed action in the engine's ease-out, passing the rate unchanged.
 */
#include "VYNEaseOut.h"

stage::EaseOut* VYNEaseOut::applyEaseOut(stage::ActionInterval* action, float rate) {
    return stage::EaseOut::create(action, rate);
}
