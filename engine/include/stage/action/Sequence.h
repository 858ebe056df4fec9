#pragma once
// Runs two actions one after the other (longer lists nest pairs). The first
// takes the leading fraction of the time; when time passes into the second,
// the first is finished (update(1) and stop) in that same frame before the
// second starts, so instant actions fire in the frame they are reached.

#include <cstdarg>
#include "stage/action/ActionInterval.h"
#include <vector>

namespace stage {

class Array;

class Sequence : public ActionInterval {
public:
    // Autoreleased. The variadic form ends at the first null. An empty list
    // gives null.
    static Sequence* create(FiniteTimeAction* first, ...);
    static Sequence* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* createWithArray(Array* actions);
    static Sequence* createWithVariableList(FiniteTimeAction* first, va_list args);

    ~Sequence() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    bool initWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);

    FiniteTimeAction* actions_[2] = {nullptr, nullptr};  // retained
    float split_ = 0.f;  // fraction of the duration taken by the first
    int last_ = -1;      // index of the action updated last; -1 before any
};

}  // namespace stage
