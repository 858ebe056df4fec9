#pragma once
// Calls a method of a target with the node running the action.
#include "stage/action/CallFunc.h"

namespace stage {

class CallFuncN : public CallFunc {
public:
    static CallFuncN* create(Ref* target, CallFuncNSelector selector);
    static CallFuncN* create(std::function<void(Node*)> function);

protected:
    void execute() override;

private:
    CallFuncNSelector nSelector_ = nullptr;
    std::function<void(Node*)> nFunction_;
};

}  // namespace stage
