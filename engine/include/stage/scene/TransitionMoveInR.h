#pragma once
// The new scene moves in from the right over the old one.

#include "stage/scene/TransitionScene.h"

namespace stage {

class TransitionMoveInR : public TransitionScene {
public:
    // Autoreleased; null without a scene.
    static TransitionMoveInR* create(float duration, Scene* scene);

protected:
    void drawTransition(Renderer* renderer, float t) override;
};

}  // namespace stage
