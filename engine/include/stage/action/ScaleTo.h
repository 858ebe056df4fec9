#pragma once
// Scales a node to absolute factors per axis.
#include "stage/action/ActionInterval.h"

namespace stage {

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    // The vertical factor it scales to.
    float targetScaleY() const { return endY_; }

protected:
    float startX_ = 1.f, startY_ = 1.f;
    float endX_ = 1.f, endY_ = 1.f;
};

}  // namespace stage
