#pragma once
// Calls a method of a target with the node running the action and a data
// pointer, when reached in a sequence. The data is not owned.

#include "stage/action/CallFuncND.h"
#include "stage/base/Callbacks.h"

class VYNCallFuncND {
public:
    static stage::CallFuncND* create(stage::Ref* target, stage::CallFuncNDSelector selector, void* data);
    template <typename C>
    static stage::CallFuncND* create(stage::Ref* target, void (C::*method)(stage::Node*, void*), void* data) {
        return create(target, static_cast<stage::CallFuncNDSelector>(method), data);
    }
};
