#include "stage/action/CallFuncO.h"

namespace stage {

CallFuncO* CallFuncO::create(Ref* target, CallFuncOSelector selector, Ref* object) {
    CallFuncO* action = new CallFuncO();
    action->setCallTarget(target);
    action->oSelector_ = selector;
    assignRetained(action->object_, object);
    action->autorelease();
    return action;
}

CallFuncO::~CallFuncO() { safeRelease(object_); }

void CallFuncO::execute() {
    if (callTarget_ && oSelector_) (callTarget_->*oSelector_)(object_);
}

}  // namespace stage
