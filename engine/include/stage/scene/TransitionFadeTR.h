#pragma once
// Tiles of the old scene shrink away from the top-right corner, showing the new one.

#include "stage/scene/TransitionScene.h"

namespace stage {

class TransitionFadeTR : public TransitionScene {
public:
    // Autoreleased; null without a scene.
    static TransitionFadeTR* create(float duration, Scene* scene);

protected:
    void drawTransition(Renderer* renderer, float t) override;
};

}  // namespace stage
