/*
 * Builds engine sequences; the variadic form opens its argument list and hands it to
 * applyWithVariableList.
 */
#include "VYNSequence.h"

stage::Sequence* VYNSequence::applySequence(stage::FiniteTimeAction* first, ...) {
    va_list args;
    va_start(args, first);
    stage::Sequence* sequence = applyWithVariableList(first, args);
    // The list must stay open until the sequence is built, and be closed in the function that
    // started it.
    va_end(args);
    return sequence;
}

stage::Sequence* VYNSequence::applyWithTwoActions(stage::FiniteTimeAction* one, stage::FiniteTimeAction* two) {
    return stage::Sequence::createWithTwoActions(one, two);
}

stage::Sequence* VYNSequence::applyWithArray(stage::Array* actions) {
    return stage::Sequence::createWithArray(actions);
}

stage::Sequence* VYNSequence::applyWithVariableList(stage::FiniteTimeAction* first, va_list args) {
    return stage::Sequence::createWithVariableList(first, args);
}
