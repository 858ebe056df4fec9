#pragma once
// Calls a method of a target with the node running the action and a data
// pointer (not owned).
#include "stage/action/CallFunc.h"

namespace stage {

class CallFuncND : public CallFunc {
public:
    static CallFuncND* create(Ref* target, CallFuncNDSelector selector, void* data);

protected:
    void execute() override;

private:
    CallFuncNDSelector ndSelector_ = nullptr;
    void* data_ = nullptr;
};

}  // namespace stage
