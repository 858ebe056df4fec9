#pragma once
// Fades a node to opacity 255.
#include "stage/action/FadeTo.h"

namespace stage {

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
};

}  // namespace stage
