#pragma once
// Progress: the new scene grows out of the middle as a rectangle.

#include "stage/scene/TransitionScene.h"

namespace stage {

class TransitionProgressInOut : public TransitionScene {
public:
    // Autoreleased; null without a scene.
    static TransitionProgressInOut* create(float duration, Scene* scene);

protected:
    void drawTransition(Renderer* renderer, float t) override;
};

}  // namespace stage
