/*
 * Wraps a timed action in the engine's ease-in, passing the rate unchanged.
 */
#include "VYNEaseIn.h"

stage::EaseIn* VYNEaseIn::applyEaseIn(stage::ActionInterval* action, float rate) {
    return stage::EaseIn::create(action, rate);
}
