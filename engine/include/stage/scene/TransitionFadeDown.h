#pragma once
// Rows of the old scene shrink away from the top downwards, showing the new one.

#include "stage/scene/TransitionScene.h"

namespace stage {

class TransitionFadeDown : public TransitionScene {
public:
    // Autoreleased; null without a scene.
    static TransitionFadeDown* create(float duration, Scene* scene);

protected:
    void drawTransition(Renderer* renderer, float t) override;
};

}  // namespace stage
