#pragma once
// Flip about the horizontal axis: the old scene turns over top to bottom and the
// new one is its other side.

#include "stage/scene/TransitionScene.h"

namespace stage {

class TransitionFlipX : public TransitionScene {
public:
    // Autoreleased; null without a scene.
    static TransitionFlipX* create(float duration, Scene* scene);

protected:
    void drawTransition(Renderer* renderer, float t) override;
};

}  // namespace stage
