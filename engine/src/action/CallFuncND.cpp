/*
 * Calls a member function with the action's node and a raw data pointer.
 */
#include "stage/action/CallFuncND.h"

namespace stage {

CallFuncND* CallFuncND::create(Ref* target, CallFuncNDSelector selector, void* data) {
    CallFuncND* action = new CallFuncND();
    action->setCallTarget(target);
    action->ndSelector_ = selector;
    // Kept as a plain pointer, so what it points to must still be valid when the call uses it.
    action->data_ = data;
    action->autorelease();
    return action;
}

void CallFuncND::execute() {
    Ref* object = callTarget_;
    CallFuncNDSelector selector = ndSelector_;
    Node* node = target_;
    void* data = data_;
    if (object && selector) (object->*selector)(node, data);
}

}  // namespace stage
