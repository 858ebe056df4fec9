#pragma once
// Flip about the window's diagonal: the old scene turns over corner to corner
// and the new one is its other side.

#include "stage/scene/TransitionScene.h"

namespace stage {

class TransitionFlipAngular : public TransitionScene {
public:
    // Autoreleased; null without a scene.
    static TransitionFlipAngular* create(float duration, Scene* scene);

protected:
    void drawTransition(Renderer* renderer, float t) override;
};

}  // namespace stage
