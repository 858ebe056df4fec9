#pragma once
// Bounce ease: bounces at both ends.
#include "stage/action/EaseBounce.h"

namespace stage {

class EaseBounceInOut : public EaseBounce {
public:
    static EaseBounceInOut* create(ActionInterval* action);
    float ease(float t) const override;
};

}  // namespace stage
