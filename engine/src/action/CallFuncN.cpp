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
    // Called through locals, as CallFuncND does: the sanitizer build
    // misreads a member-pointer call made on members directly.
    Ref* object = callTarget_;
    CallFuncNSelector selector = nSelector_;
    Node* node = target_;
    if (object && selector) {
        (object->*selector)(node);
    } else if (nFunction_) {
        nFunction_(target_);
    }
}

}  // namespace stage
