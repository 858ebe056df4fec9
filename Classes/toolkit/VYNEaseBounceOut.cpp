/*
 * Wraps a timed action in the engine's bounce-out ease; run the returned action.
 */
#include "VYNEaseBounceOut.h"

stage::EaseBounceOut* VYNEaseBounceOut::applyEaseBounceOut(stage::ActionInterval* action) {
    return stage::EaseBounceOut::create(action);
}
