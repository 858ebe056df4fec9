/*
 * Forwards to the engine's node callback action; the header's template overload ends here.
 */
#include "VYNCallFuncN.h"

stage::CallFuncN* VYNCallFuncN::create(stage::Ref* target, stage::CallFuncNSelector selector) {
    return stage::CallFuncN::create(target, selector);
}
