#pragma once
// Shrink and grow: the old scene shrinks towards the right third while the new
// one grows out of the left third over it.

#include "stage/scene/TransitionScene.h"

namespace stage {

class TransitionShrinkGrow : public TransitionScene {
public:
    // Autoreleased; null without a scene.
    static TransitionShrinkGrow* create(float duration, Scene* scene);

protected:
    void drawTransition(Renderer* renderer, float t) override;
};

}  // namespace stage
