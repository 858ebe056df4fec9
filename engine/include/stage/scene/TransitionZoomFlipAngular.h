#pragma once
// Flip about the diagonal while shrinking to half size at the turn.

#include "stage/scene/TransitionScene.h"

namespace stage {

class TransitionZoomFlipAngular : public TransitionScene {
public:
    // Autoreleased; null without a scene.
    static TransitionZoomFlipAngular* create(float duration, Scene* scene);

protected:
    void drawTransition(Renderer* renderer, float t) override;
};

}  // namespace stage
