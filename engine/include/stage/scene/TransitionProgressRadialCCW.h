#pragma once
// Radial progress: the old scene is swept away counter-clockwise from twelve
// o'clock.

#include "stage/scene/TransitionScene.h"

namespace stage {

class TransitionProgressRadialCCW : public TransitionScene {
public:
    // Autoreleased; null without a scene.
    static TransitionProgressRadialCCW* create(float duration, Scene* scene);

protected:
    void drawTransition(Renderer* renderer, float t) override;
};

}  // namespace stage
