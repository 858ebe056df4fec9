/*
 * Wraps a timed action in the engine's back-out ease; run the returned action.
 */
#include "VYNEaseBackOut.h"

stage::EaseBackOut* VYNEaseBackOut::applyAction(stage::ActionInterval* action) {
    return stage::EaseBackOut::create(action);
}
