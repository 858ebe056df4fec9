#pragma once
// Elastic ease: shoots past the end and swings in with shrinking swings.
#include "stage/action/EaseElastic.h"

namespace stage {

class EaseElasticOut : public EaseElastic {
public:
    static EaseElasticOut* create(ActionInterval* action, float period = DEFAULT_PERIOD);
    float ease(float t) const override;
};

}  // namespace stage
