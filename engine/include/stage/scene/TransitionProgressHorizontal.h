#pragma once
// Progress bar: the new scene is uncovered from the left edge to the right.

#include "stage/scene/TransitionScene.h"

namespace stage {

class TransitionProgressHorizontal : public TransitionScene {
public:
    // Autoreleased; null without a scene.
    static TransitionProgressHorizontal* create(float duration, Scene* scene);

protected:
    void drawTransition(Renderer* renderer, float t) override;
};

}  // namespace stage
