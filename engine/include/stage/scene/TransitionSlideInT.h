#pragma once
// The new scene slides in from the top and pushes the old one out at the bottom.

#include "stage/scene/TransitionScene.h"

namespace stage {

class TransitionSlideInT : public TransitionScene {
public:
    // Autoreleased; null without a scene.
    static TransitionSlideInT* create(float duration, Scene* scene);

protected:
    void drawTransition(Renderer* renderer, float t) override;
};

}  // namespace stage
