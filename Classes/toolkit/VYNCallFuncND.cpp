/*
 * Forwards target, selector and the untouched data pointer to the engine's callback action.
 */
#include "VYNCallFuncND.h"

stage::CallFuncND* VYNCallFuncND::create(stage::Ref* target, stage::CallFuncNDSelector selector, void* data) {
    return stage::CallFuncND::create(target, selector, data);
}
