/*
 * Runs two finite actions side by side on one target, feeding both the same t. Longer lists are
 * folded into nested pairs, so the start, stop and update code handles exactly two children. The
 * shorter child is padded at init, which is what lets one t serve both.
 */
#include "stage/action/Spawn.h"

#include <cstdarg>

#include "stage/action/DelayTime.h"
#include "stage/action/Sequence.h"
#include "stage/base/Array.h"

namespace stage {

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
    if (!one || !two) return nullptr;
    Spawn* action = new Spawn();
    action->initWithTwoActions(one, two);
    action->autorelease();
    return action;
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> list;
    for (FiniteTimeAction* a : actions) {
        if (a) list.push_back(a);
    }
    if (list.empty()) return nullptr;
    // A lone action is paired with a zero-length interval, so the caller still gets a Spawn.
    if (list.size() == 1) return createWithTwoActions(list[0], ActionInterval::create(0.f));
    FiniteTimeAction* previous = list[0];
    // Folds to the left: a, b, c becomes ((a, b), c). With two or more entries the last result
    // comes from createWithTwoActions, which is what makes the cast below valid.
    for (size_t i = 1; i < list.size(); ++i) previous = createWithTwoActions(previous, list[i]);
    return static_cast<Spawn*>(previous);
}

Spawn* Spawn::create(FiniteTimeAction* first, ...) {
    va_list args;
    va_start(args, first);
    Spawn* s = createWithVariableList(first, args);
    va_end(args);
    return s;
}

Spawn* Spawn::createWithVariableList(FiniteTimeAction* first, va_list args) {
    std::vector<FiniteTimeAction*> list;
    // The argument list must end with a null pointer, the only thing that stops this loop.
    for (FiniteTimeAction* a = first; a; a = va_arg(args, FiniteTimeAction*)) list.push_back(a);
    return create(list);
}

Spawn* Spawn::createWithArray(Array* actions) {
    std::vector<FiniteTimeAction*> list;
    if (actions) {
        for (Ref* r : *actions) {
            // Entries of another type are dropped silently; if nothing is left, create() returns
            // nullptr.
            if (auto* a = dynamic_cast<FiniteTimeAction*>(r)) list.push_back(a);
        }
    }
    return create(list);
}

bool Spawn::initWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
    float d1 = one->getDuration();
    float d2 = two->getDuration();
    initWithDuration(d1 > d2 ? d1 : d2);
    // Pad the shorter one with a wait so both end together; an instant one
    // then acts once, at the start.
    if (d1 > d2) {
        // For 3 s and 1 s, the second becomes 1 s of action plus 2 s of delay, 3 s in all.
        two = Sequence::createWithTwoActions(two, DelayTime::create(d1 - d2));
    } else if (d2 > d1) {
        one = Sequence::createWithTwoActions(one, DelayTime::create(d2 - d1));
    }
    assignRetained(one_, one);
    assignRetained(two_, two);
    return true;
}

Spawn::~Spawn() {
    // Pairs with the assignRetained calls made at init.
    safeRelease(one_);
    safeRelease(two_);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    one_->startWithTarget(target);
    two_->startWithTarget(target);
}

void Spawn::stop() {
    one_->stop();
    two_->stop();
    ActionInterval::stop();
}

void Spawn::update(float t) {
    one_->update(t);
    // A call in the first may have stopped this spawn.
    if (target_) two_->update(t);
}

}  // namespace stage
