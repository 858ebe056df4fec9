/*
 * Wraps the engine's endless repeat, which takes an interval action.
 */
#include "VYNRepeatForever.h"

stage::RepeatForever* VYNRepeatForever::applyRepeatForever(stage::ActionInterval* action) {
    return stage::RepeatForever::create(action);
}
