#pragma once
// Elastic ease: swings at both ends.
#include "stage/action/EaseElastic.h"

namespace stage {

class EaseElasticInOut : public EaseElastic {
public:
    static EaseElasticInOut* create(ActionInterval* action, float period = DEFAULT_PERIOD);
    float ease(float t) const override;
};

}  // namespace stage
