/*
 * Calls a member function on a retained target, or else a stored function object, when the action
 * is updated. update() keeps the action alive around the call, and execute() picks what to call;
 * subclasses override execute() to pass arguments.
 */
#include "stage/action/CallFunc.h"

namespace stage {

CallFunc* CallFunc::create(Ref* target, CallFuncSelector selector) {
    CallFunc* action = new CallFunc();
    action->setCallTarget(target);
    action->selector_ = selector;
    action->autorelease();
    return action;
}

CallFunc* CallFunc::create(std::function<void()> function) {
    CallFunc* action = new CallFunc();
    action->function_ = std::move(function);
    action->autorelease();
    return action;
}

CallFunc::~CallFunc() { safeRelease(callTarget_); }

void CallFunc::setCallTarget(Ref* target) { assignRetained(callTarget_, target); }

void CallFunc::update(float /*t*/) {
    // The call may stop this action (and free its node); keep it alive.
    retain();
    execute();
    release();
}

void CallFunc::execute() {
    // The selector wins over the function; with neither set nothing happens.
    if (callTarget_ && selector_) {
        (callTarget_->*selector_)();
    } else if (function_) {
        function_();
    }
}

}  // namespace stage
