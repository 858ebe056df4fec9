#pragma once
// The new scene moves in from the left over the old one.

#include "stage/scene/TransitionScene.h"

namespace stage {

class TransitionMoveInL : public TransitionScene {
public:
    // Autoreleased; null without a scene.
    static TransitionMoveInL* create(float duration, Scene* scene);

protected:
    void drawTransition(Renderer* renderer, float t) override;
};

}  // namespace stage
