#pragma once
// What the two-action composites (Sequence, Spawn) share: their lists of
// actions from each of the creators' forms, and a longer list nested into
// pairs.

#include <cstdarg>
#include <cstddef>
#include <vector>

#include "stage/action/ActionInterval.h"

namespace stage {

class Array;

class ActionList {
public:
    // `first` and the actions after it, up to the first null.
    static std::vector<FiniteTimeAction*> of(FiniteTimeAction* first, va_list args);
    // The actions in the array (other objects are skipped); empty for null.
    static std::vector<FiniteTimeAction*> of(Array* actions);

    // One Pair of the non-null actions, nested left to right:
    // (((a, b), c), d). One action alone still makes a Pair, with an empty
    // second step; no action gives null.
    template <class Pair>
    static Pair* nested(const std::vector<FiniteTimeAction*>& actions) {
        std::vector<FiniteTimeAction*> list;
        for (FiniteTimeAction* a : actions) {
            if (a) list.push_back(a);
        }
        if (list.empty()) return nullptr;
        if (list.size() == 1) return Pair::createWithTwoActions(list[0], ActionInterval::create(0.f));
        FiniteTimeAction* previous = list[0];
        for (std::size_t i = 1; i < list.size(); ++i) previous = Pair::createWithTwoActions(previous, list[i]);
        return static_cast<Pair*>(previous);
    }
};

}  // namespace stage
