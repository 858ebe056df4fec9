/*
 * Wraps a timed action in the engine's base bounce class, not a visible bounce.
 */
#include "VYNEaseBounce.h"

stage::EaseBounce* VYNEaseBounce::applyEaseBounce(stage::ActionInterval* action) {
    return stage::EaseBounce::create(action);
}
