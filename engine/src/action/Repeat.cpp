/*
 * Runs an inner action a fixed number of times within one interval, whose length is the inner
 * duration times the count.
 */
#include "stage/action/Repeat.h"

namespace stage {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (!action) return nullptr;
    Repeat* repeat = new Repeat();
    repeat->initWithDuration(action->getDuration() * times);
    assignRetained(repeat->inner_, action);
    repeat->times_ = times;
    repeat->autorelease();
    return repeat;
}

Repeat::~Repeat() { safeRelease(inner_); }

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    total_ = 0;
    if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::stop() {
    // After the last run, update has already stopped the inner action.
    if (total_ < times_) inner_->stop();
    ActionInterval::stop();
}

void Repeat::update(float t) {
    if (total_ >= times_) return;
    // `runs` counts finished runs plus the fraction of the current one.
    double runs = static_cast<double>(t) * times_;
    // This loops because one long frame can pass several runs: with times_ 4, a first t of 0.6
    // gives runs 2.4, so two runs finish and the third gets 0.4. The 1e-6 absorbs rounding at the
    // boundaries.
    while (total_ < times_ && runs + 1e-6 >= total_ + 1.0) {
        inner_->update(1.f);
        if (!target_) return;  // stopped from inside the run
        inner_->stop();
        ++total_;
        if (total_ < times_) inner_->startWithTarget(target_);
    }
    if (total_ < times_) {
        double local = runs - total_;
        inner_->update(static_cast<float>(local < 0 ? 0 : local));
    }
}

bool Repeat::isDone() const { return ActionInterval::isDone() && total_ >= times_; }

}  // namespace stage
