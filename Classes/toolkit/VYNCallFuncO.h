#pragma once
// Calls a method of a target with an object, when reached in a sequence.
// Target and object are retained while the action exists.

#include "stage/action/CallFuncO.h"
#include "stage/base/Callbacks.h"

class VYNCallFuncO {
public:
    static stage::CallFuncO* create(stage::Ref* target, stage::CallFuncOSelector selector, stage::Ref* object);
    template <typename C>
    static stage::CallFuncO* create(stage::Ref* target, void (C::*method)(stage::Ref*), stage::Ref* object) {
        return create(target, static_cast<stage::CallFuncOSelector>(method), object);
    }
};
