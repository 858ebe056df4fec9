/*
 * Runs two actions back to back as one, sharing out the 0..1 time between them by their durations.
 * Longer lists become nested pairs through ActionList. startWithTarget works out the split and
 * clears last_, the index of the half in progress; update then starts and finishes the halves as t
 * crosses the split, and stop ends the one last_ names.
 */
#include "stage/action/Sequence.h"

#include <cstdarg>

#include "action/ActionList.h"

namespace stage {

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
    if (!one || !two) return nullptr;
    Sequence* action = new Sequence();
    action->initWithTwoActions(one, two);
    action->autorelease();
    return action;
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return ActionList::nested<Sequence>(actions);
}

Sequence* Sequence::create(FiniteTimeAction* first, ...) {
    va_list args;
    va_start(args, first);
    Sequence* s = createWithVariableList(first, args);
    va_end(args);
    return s;
}

Sequence* Sequence::createWithVariableList(FiniteTimeAction* first, va_list args) {
    return create(ActionList::of(first, args));
}

Sequence* Sequence::createWithArray(Array* actions) { return create(ActionList::of(actions)); }

bool Sequence::initWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
    initWithDuration(one->getDuration() + two->getDuration());
    assignRetained(actions_[0], one);
    assignRetained(actions_[1], two);
    return true;
}

Sequence::~Sequence() {
    safeRelease(actions_[0]);
    safeRelease(actions_[1]);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // 1 s then 3 s gives 0.25, so t = 0.5 reaches the second action as (0.5 - 0.25) / 0.75 = 0.33.
    // With no duration at all the split is 0 and the first update goes on to the second.
    split_ = duration_ > 0.f ? actions_[0]->getDuration() / duration_ : 0.f;
    last_ = -1;
}

void Sequence::stop() {
    if (last_ != -1) actions_[last_]->stop();
    ActionInterval::stop();
}

void Sequence::update(float t) {
    int found;
    float localT;
    if (t < split_) {
        found = 0;
        localT = split_ > 0.f ? t / split_ : 1.f;
    } else {
        found = 1;
        // A split of 1 leaves the second action no time of its own: it gets its end state, and the
        // division by zero is avoided.
        localT = split_ >= 1.f ? 1.f : (t - split_) / (1.f - split_);
        if (localT > 1.f) localT = 1.f;
    }

    if (found == 1 && last_ != 1) {
        // Time has passed into the second action: finish the first in this
        // same frame (starting it first if it was skipped over entirely).
        if (last_ == -1) actions_[0]->startWithTarget(target_);
        actions_[0]->update(1.f);
        actions_[0]->stop();
        // The first action's last step may have stopped this sequence.
        if (!target_) return;
    }
    // An instant (zero-length) action acts once only.
    if (found == last_ && actions_[found]->getDuration() <= 0.f) return;
    if (found != last_) actions_[found]->startWithTarget(target_);
    last_ = found;
    actions_[found]->update(localT);
}

}  // namespace stage
