#pragma once
// Multiplies a node's scale by factors per axis (from the scale at start).
#include "stage/action/ScaleTo.h"

namespace stage {

class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    void startWithTarget(Node* target) override;

private:
    float factorX_ = 1.f, factorY_ = 1.f;
};

}  // namespace stage
