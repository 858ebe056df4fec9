/*
 * Forwards target, selector and object argument to the engine's object callback action.
 */
#include "VYNCallFuncO.h"

stage::CallFuncO* VYNCallFuncO::create(stage::Ref* target, stage::CallFuncOSelector selector, stage::Ref* object) {
    return stage::CallFuncO::create(target, selector, object);
}
