/*
 * Wraps a timed action in the engine's two-sided bounce ease; run the wrapper.
 */
#include "VYNEaseBounceInOut.h"

stage::EaseBounceInOut* VYNEaseBounceInOut::applyEaseBounceInOut(stage::ActionInterval* action) {
    return stage::EaseBounceInOut::create(action);
}
