/*
 * Passes the duration in seconds straight to the engine's delay action.
 */
#include "VYNDelayTime.h"

stage::DelayTime* VYNDelayTime::applyDelayTime(float duration) { return stage::DelayTime::create(duration); }
