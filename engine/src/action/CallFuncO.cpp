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
    // Called through locals, as CallFuncND does: the sanitizer build
    // misreads a member-pointer call made on members directly.
    Ref* target = callTarget_;
    CallFuncOSelector selector = oSelector_;
    Ref* object = object_;
    if (target && selector) (target->*selector)(object);
}

}  // namespace stage
