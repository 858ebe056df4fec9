#pragma once
// Changes a node's opacity (0..255) from its value at start to a target.
#include "stage/action/ActionInterval.h"
#include <cstdint>

namespace stage {

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    uint8_t from_ = 255;
    uint8_t to_ = 255;
};

}  // namespace stage
