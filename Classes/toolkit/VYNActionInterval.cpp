/*
 * Passes the duration straight to the engine's plain interval action.
 */
#include "VYNActionInterval.h"

stage::ActionInterval* VYNActionInterval::applyActionInterval(float duration) {
    return stage::ActionInterval::create(duration);
}
