#pragma once
// Progress: the old scene shrinks into the middle as a rectangle.

#include "stage/scene/TransitionScene.h"

namespace stage {

class TransitionProgressOutIn : public TransitionScene {
public:
    // Autoreleased; null without a scene.
    static TransitionProgressOutIn* create(float duration, Scene* scene);

protected:
    void drawTransition(Renderer* renderer, float t) override;
};

}  // namespace stage
