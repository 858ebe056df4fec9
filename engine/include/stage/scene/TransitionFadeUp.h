#pragma once
// Rows of the old scene shrink away from the bottom upwards, showing the new one.

#include "stage/scene/TransitionScene.h"

namespace stage {

class TransitionFadeUp : public TransitionScene {
public:
    // Autoreleased; null without a scene.
    static TransitionFadeUp* create(float duration, Scene* scene);

protected:
    void drawTransition(Renderer* renderer, float t) override;
};

}  // namespace stage
