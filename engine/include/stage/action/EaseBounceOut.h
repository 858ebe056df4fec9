#pragma once
// Bounce ease: bounces at the end.
#include "stage/action/EaseBounce.h"

namespace stage {

class EaseBounceOut : public EaseBounce {
public:
    static EaseBounceOut* create(ActionInterval* action);
    float ease(float t) const override;
};

}  // namespace stage
