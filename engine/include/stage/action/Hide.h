#pragma once
// Makes the node invisible.
#include "stage/action/ActionInstant.h"

namespace stage {

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;
};

}  // namespace stage
