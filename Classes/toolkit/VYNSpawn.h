#pragma once
// Actions at the same time; lasts as long as the longest.

#include <cstdarg>

#include "stage/action/Spawn.h"

namespace stage {
class Array;
}  // namespace stage

class VYNSpawn {
public:
    // The first action and the following arguments up to the first null.
    // Null when the first action is null.
    static stage::Spawn* applySpawn(stage::FiniteTimeAction* first, ...);
    static stage::Spawn* applyWithTwoActions(stage::FiniteTimeAction* one, stage::FiniteTimeAction* two);
    // The array's actions (entries that are not actions are skipped).
    static stage::Spawn* applyWithArray(stage::Array* actions);
    // As applySpawn, for forwarding a variadic list.
    static stage::Spawn* applyWithVariableList(stage::FiniteTimeAction* first, va_list args);
};
