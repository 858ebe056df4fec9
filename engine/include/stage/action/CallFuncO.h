#pragma once
// Calls a method of a target with an object.
#include "stage/action/CallFunc.h"

namespace stage {

class CallFuncO : public CallFunc {
public:
    // The object is retained while the action exists.
    static CallFuncO* create(Ref* target, CallFuncOSelector selector, Ref* object);
    ~CallFuncO() override;

protected:
    void execute() override;

private:
    CallFuncOSelector oSelector_ = nullptr;
    Ref* object_ = nullptr;
};

}  // namespace stage
