#pragma once
// The new scene moves in from the top over the old one.

#include "stage/scene/TransitionScene.h"

namespace stage {

class TransitionMoveInT : public TransitionScene {
public:
    // Autoreleased; null without a scene.
    static TransitionMoveInT* create(float duration, Scene* scene);

protected:
    void drawTransition(Renderer* renderer, float t) override;
};

}  // namespace stage
