#pragma once
// Calls a method of a target (or a function) when reached.
#include "stage/action/ActionInstant.h"
#include "stage/base/Callbacks.h"
#include <functional>

namespace stage {

class CallFunc : public ActionInstant {
public:
    // Autoreleased. The target is retained while the action exists.
    static CallFunc* create(Ref* target, CallFuncSelector selector);
    static CallFunc* create(std::function<void()> function);

    ~CallFunc() override;
    void update(float t) override;

protected:
    void setCallTarget(Ref* target);
    Ref* callTarget_ = nullptr;  // retained
    virtual void execute();

private:
    CallFuncSelector selector_ = nullptr;
    std::function<void()> function_;
};

}  // namespace stage
