#pragma once
// Waits. Used inside sequences.
#include "stage/action/ActionInterval.h"

namespace stage {

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    void update(float /*t*/) override {}
};

}  // namespace stage
