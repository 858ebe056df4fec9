/*
 * Wraps a timed action in the engine's back-in ease; run the returned action.
 */
#include "VYNEaseBackIn.h"

stage::EaseBackIn* VYNEaseBackIn::applyAction(stage::ActionInterval* action) {
    return stage::EaseBackIn::create(action);
}
