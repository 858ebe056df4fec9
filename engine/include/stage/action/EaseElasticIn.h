#pragma once
// Elastic ease: winds up with growing swings, then snaps to the end.
#include "stage/action/EaseElastic.h"

namespace stage {

class EaseElasticIn : public EaseElastic {
public:
    static EaseElasticIn* create(ActionInterval* action, float period = DEFAULT_PERIOD);
    float ease(float t) const override;
};

}  // namespace stage
