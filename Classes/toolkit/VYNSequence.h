#pragma once
// Actions one after another. An instant action in the list (a call-back, a
// show or hide) acts in the frame in which it is reached.

#include <cstdarg>

#include "stage/action/Sequence.h"

namespace stage {
class Array;
}  // namespace stage

class VYNSequence {
public:
    // The first action and the following arguments up to the first null;
    // anything after that null is not part of the sequence. Null when the
    // first action is null.
    static stage::Sequence* applySequence(stage::FiniteTimeAction* first, ...);
    static stage::Sequence* applyWithTwoActions(stage::FiniteTimeAction* one, stage::FiniteTimeAction* two);
    // The array's actions in order (entries that are not actions are skipped).
    static stage::Sequence* applyWithArray(stage::Array* actions);
    // As applySequence, for forwarding a variadic list.
    static stage::Sequence* applyWithVariableList(stage::FiniteTimeAction* first, va_list args);
};
