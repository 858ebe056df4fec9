#pragma once
// The new scene moves in from the bottom over the old one.

#include "stage/scene/TransitionScene.h"

namespace stage {

class TransitionMoveInB : public TransitionScene {
public:
    // Autoreleased; null without a scene.
    static TransitionMoveInB* create(float duration, Scene* scene);

protected:
    void drawTransition(Renderer* renderer, float t) override;
};

}  // namespace stage
