#pragma once
// Runs two actions at the same time (longer lists nest pairs); lasts as long
// as the longer one.

#include <cstdarg>
#include "stage/action/ActionInterval.h"
#include <vector>

namespace stage {

class Array;

class Spawn : public ActionInterval {
public:
    // Autoreleased. The variadic form ends at the first null. An empty list
    // gives null.
    static Spawn* create(FiniteTimeAction* first, ...);
    static Spawn* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* createWithArray(Array* actions);
    static Spawn* createWithVariableList(FiniteTimeAction* first, va_list args);

    ~Spawn() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    bool initWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);

    // The shorter one is padded with a delay so both last the same.
    FiniteTimeAction* one_ = nullptr;  // retained
    FiniteTimeAction* two_ = nullptr;  // retained
};

}  // namespace stage
