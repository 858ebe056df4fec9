#pragma once
// Changes a node's colour to a target colour.
#include "stage/action/ActionInterval.h"
#include "stage/base/Types.h"

namespace stage {

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t r, uint8_t g, uint8_t b);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Color3B from_;
    Color3B to_;
};

}  // namespace stage
