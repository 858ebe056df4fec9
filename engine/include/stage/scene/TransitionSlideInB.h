#pragma once
// The new scene slides in from the bottom and pushes the old one out at the top.

#include "stage/scene/TransitionScene.h"

namespace stage {

class TransitionSlideInB : public TransitionScene {
public:
    // Autoreleased; null without a scene.
    static TransitionSlideInB* create(float duration, Scene* scene);

protected:
    void drawTransition(Renderer* renderer, float t) override;
};

}  // namespace stage
