/*
 * Wraps a timed action in the engine's two-sided back ease; run the wrapper.
 */
#include "VYNEaseBackInOut.h"

stage::EaseBackInOut* VYNEaseBackInOut::applyAction(stage::ActionInterval* action) {
    return stage::EaseBackInOut::create(action);
}
