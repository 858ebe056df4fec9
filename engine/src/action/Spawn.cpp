/*
 * Runs two actions side by side by handing both the same t. As t is a fraction of the whole,
 * initWithTwoActions first makes the two durations equal. Longer lists nest into pairs through
 * ActionList, and start, update and stop each reach the first action before the second.
 */
#include "stage/action/Spawn.h"

#include <cstdarg>

#include "action/ActionList.h"
#include "stage/action/DelayTime.h"
#include "stage/action/Sequence.h"

namespace stage {

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
    if (!one || !two) return nullptr;
    Spawn* action = new Spawn();
    action->initWithTwoActions(one, two);
    action->autorelease();
    return action;
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) { return ActionList::nested<Spawn>(actions); }

Spawn* Spawn::create(FiniteTimeAction* first, ...) {
    va_list args;
    va_start(args, first);
    Spawn* s = createWithVariableList(first, args);
    va_end(args);
    return s;
}

Spawn* Spawn::createWithVariableList(FiniteTimeAction* first, va_list args) {
    return create(ActionList::of(first, args));
}

Spawn* Spawn::createWithArray(Array* actions) { return create(ActionList::of(actions)); }

bool Spawn::initWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
    float d1 = one->getDuration();
    float d2 = two->getDuration();
    initWithDuration(d1 > d2 ? d1 : d2);
    // Pad the shorter one with a wait so both end together; an instant one
    // then acts once, at the start.
    if (d1 > d2) {
        // With 3 s and 1 s, the shorter becomes a Sequence of itself and a 2 s wait: its split is
        // 1/3, so it is done by t = 1/3 instead of being stretched over 3 s.
        two = Sequence::createWithTwoActions(two, DelayTime::create(d1 - d2));
    } else if (d2 > d1) {
        one = Sequence::createWithTwoActions(one, DelayTime::create(d2 - d1));
    }
    // A padding Sequence is autoreleased, so it needs this retain to outlast the pool.
    assignRetained(one_, one);
    assignRetained(two_, two);
    return true;
}

Spawn::~Spawn() {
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
