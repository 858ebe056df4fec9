#pragma once
// Bounce ease: bounces at the start.
#include "stage/action/EaseBounce.h"

namespace stage {

class EaseBounceIn : public EaseBounce {
public:
    static EaseBounceIn* create(ActionInterval* action);
    float ease(float t) const override;
};

}  // namespace stage
