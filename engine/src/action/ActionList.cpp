/*
 * Gathers a creator's variable arguments or Array into a vector of borrowed action pointers,
 * keeping their order.
 */
#include "action/ActionList.h"

#include "stage/base/Array.h"

namespace stage {

std::vector<FiniteTimeAction*> ActionList::of(FiniteTimeAction* first, va_list args) {
    std::vector<FiniteTimeAction*> list;
    // A call without a closing null would read past its arguments.
    for (FiniteTimeAction* a = first; a; a = va_arg(args, FiniteTimeAction*)) list.push_back(a);
    return list;
}

std::vector<FiniteTimeAction*> ActionList::of(Array* actions) {
    std::vector<FiniteTimeAction*> list;
    if (actions) {
        for (Ref* r : *actions) {
            if (auto* a = dynamic_cast<FiniteTimeAction*>(r)) list.push_back(a);
        }
    }
    return list;
}

}  // namespace stage
