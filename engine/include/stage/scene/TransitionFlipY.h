#pragma once
// Flip about the vertical axis: the old scene turns over left to right and the
// new one is its other side.

#include "stage/scene/TransitionScene.h"

namespace stage {

class TransitionFlipY : public TransitionScene {
public:
    // Autoreleased; null without a scene.
    static TransitionFlipY* create(float duration, Scene* scene);

protected:
    void drawTransition(Renderer* renderer, float t) override;
};

}  // namespace stage
