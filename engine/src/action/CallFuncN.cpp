#include "stage/action/CallFuncN.h"

namespace stage {

CallFuncN* CallFuncN::create(Ref* target, CallFuncNSelector selector) {
    CallFuncN* action = new CallFuncN();
    action->setCallTarget(target);
    action->selector_ = selector;
    action->autorelease();
    return action;
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    CallFuncN* action = new CallFuncN();
    action->function_ = std::move(function);
    action->autorelease();
    return action;
}

void CallFuncN::execute() {
    if (callTarget_ && selector_) {
        (callTarget_->*selector_)(target_);
    } else if (function_) {
        function_(target_);
    }
}

}  // namespace stage
