/*
 * Builds engine spawns, whose actions run side by side; the variadic form goes through
 * applyWithVariableList.
 */
#include "VYNSpawn.h"

stage::Spawn* VYNSpawn::applySpawn(stage::FiniteTimeAction* first, ...) {
    va_list args;
    va_start(args, first);
    stage::Spawn* spawn = applyWithVariableList(first, args);
    // Closed only after the spawn is built, because building it reads the arguments from this
    // list.
    va_end(args);
    return spawn;
}

stage::Spawn* VYNSpawn::applyWithTwoActions(stage::FiniteTimeAction* one, stage::FiniteTimeAction* two) {
    return stage::Spawn::createWithTwoActions(one, two);
}

stage::Spawn* VYNSpawn::applyWithArray(stage::Array* actions) { return stage::Spawn::createWithArray(actions); }

stage::Spawn* VYNSpawn::applyWithVariableList(stage::FiniteTimeAction* first, va_list args) {
    return stage::Spawn::createWithVariableList(first, args);
}
