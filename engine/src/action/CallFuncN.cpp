#include "stage/action/CallFuncN.h"

namespace stage {

CallFuncN* CallFuncN::create(Ref* target, CallFuncNSelector selector) {
    CallFuncN* action = new CallFuncN();
    action->setCallTarget(target);
    action->nSelector_ = selector;
    action->autorelease();
    return action;
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    CallFuncN* action = new CallFuncN();
    action->nFunction_ = std::move(function);
    action->autorelease();
    return action;
}

void CallFuncN::execute() {
    if (callTarget_ && nSelector_) {
        (callTarget_->*nSelector_)(target_);
    } else if (nFunction_) {
        nFunction_(target_);
    }
}

}  // namespace stage
