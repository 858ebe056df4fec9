#pragma once
// Fades a node to opacity 0.
#include "stage/action/FadeTo.h"

namespace stage {

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
};

}  // namespace stage
