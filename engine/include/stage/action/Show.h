#pragma once
// Makes the node visible.
#include "stage/action/ActionInstant.h"

namespace stage {

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;
};

}  // namespace stage
