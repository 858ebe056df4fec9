#pragma once
// Progress bar: the new scene is uncovered from the bottom edge upwards.

#include "stage/scene/TransitionScene.h"

namespace stage {

class TransitionProgressVertical : public TransitionScene {
public:
    // Autoreleased; null without a scene.
    static TransitionProgressVertical* create(float duration, Scene* scene);

protected:
    void drawTransition(Renderer* renderer, float t) override;
};

}  // namespace stage
