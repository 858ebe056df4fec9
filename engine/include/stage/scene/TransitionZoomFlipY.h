#pragma once
// Flip about the vertical axis while shrinking to half size at the turn.

#include "stage/scene/TransitionScene.h"

namespace stage {

class TransitionZoomFlipY : public TransitionScene {
public:
    // Autoreleased; null without a scene.
    static TransitionZoomFlipY* create(float duration, Scene* scene);

protected:
    void drawTransition(Renderer* renderer, float t) override;
};

}  // namespace stage
