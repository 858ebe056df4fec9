#pragma once
// Tiles of the old scene shrink away from the bottom-left corner, showing the new one.

#include "stage/scene/TransitionScene.h"

namespace stage {

class TransitionFadeBL : public TransitionScene {
public:
    // Autoreleased; null without a scene.
    static TransitionFadeBL* create(float duration, Scene* scene);

protected:
    void drawTransition(Renderer* renderer, float t) override;
};

}  // namespace stage
