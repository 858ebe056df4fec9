#pragma once
// Calls a method of a target, with no argument, when reached in a sequence.
// The target is retained while the action exists.

#include "stage/action/CallFunc.h"
#include "stage/base/Callbacks.h"

class VYNCallFunc {
public:
    static stage::CallFunc* create(stage::Ref* target, stage::CallFuncSelector selector);
    // The same with a method of the target's own class, e.g.
    // create(this, &Phase1::Thermometer_Hide).
    template <typename C>
    static stage::CallFunc* create(stage::Ref* target, void (C::*method)()) {
        return create(target, static_cast<stage::CallFuncSelector>(method));
    }
};
