#pragma once
// Flip about the horizontal axis while shrinking to half size at the turn.

#include "stage/scene/TransitionScene.h"

namespace stage {

class TransitionZoomFlipX : public TransitionScene {
public:
    // Autoreleased; null without a scene.
    static TransitionZoomFlipX* create(float duration, Scene* scene);

protected:
    void drawTransition(Renderer* renderer, float t) override;
};

}  // namespace stage
