#pragma once
// The new scene slides in from the left and pushes the old one out to the right.

#include "stage/scene/TransitionScene.h"

namespace stage {

class TransitionSlideInL : public TransitionScene {
public:
    // Autoreleased; null without a scene.
    static TransitionSlideInL* create(float duration, Scene* scene);

protected:
    void drawTransition(Renderer* renderer, float t) override;
};

}  // namespace stage
