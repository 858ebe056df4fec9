#pragma once
// The new scene slides in from the right and pushes the old one out to the left.

#include "stage/scene/TransitionScene.h"

namespace stage {

class TransitionSlideInR : public TransitionScene {
public:
    // Autoreleased; null without a scene.
    static TransitionSlideInR* create(float duration, Scene* scene);

protected:
    void drawTransition(Renderer* renderer, float t) override;
};

}  // namespace stage
