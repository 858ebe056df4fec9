/*
 * Wraps a timed action in the engine's bounce-in ease; run the returned action.
 */
#include "VYNEaseBounceIn.h"

stage::EaseBounceIn* VYNEaseBounceIn::applyEaseBounceIn(stage::ActionInterval* action) {
    return stage::EaseBounceIn::create(action);
}
