#include "stage/action/CallFuncND.h"

namespace stage {

CallFuncND* CallFuncND::create(Ref* target, CallFuncNDSelector selector, void* data) {
    CallFuncND* action = new CallFuncND();
    action->setCallTarget(target);
    action->selector_ = selector;
    action->data_ = data;
    action->autorelease();
    return action;
}

void CallFuncND::execute() {
    if (callTarget_ && selector_) (callTarget_->*selector_)(target_, data_);
}

}  // namespace stage
