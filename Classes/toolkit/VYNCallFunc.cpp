/*
 * Forwards to the engine's argument-less callback action; the header's template overload ends
 * here.
 */
#include "VYNCallFunc.h"

stage::CallFunc* VYNCallFunc::create(stage::Ref* target, stage::CallFuncSelector selector) {
    return stage::CallFunc::create(target, selector);
}
