#pragma once
// Calls a method of a target with the node running the action, when reached
// in a sequence. The target is retained while the action exists.

#include "stage/action/CallFuncN.h"
#include "stage/base/Callbacks.h"

class VYNCallFuncN {
public:
    static stage::CallFuncN* create(stage::Ref* target, stage::CallFuncNSelector selector);
    template <typename C>
    static stage::CallFuncN* create(stage::Ref* target, void (C::*method)(stage::Node*)) {
        return create(target, static_cast<stage::CallFuncNSelector>(method));
    }
};
