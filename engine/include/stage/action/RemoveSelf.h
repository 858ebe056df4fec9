#pragma once
// Removes the node from its parent.
#include "stage/action/ActionInstant.h"

namespace stage {

class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    void update(float t) override;

private:
    bool cleanup_ = true;
};

}  // namespace stage
