#pragma once
// Flips the node's visible flag.
#include "stage/action/ActionInstant.h"

namespace stage {

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    void update(float t) override;
};

}  // namespace stage
