#pragma once
// Jump and zoom: the old scene shrinks to half size and jumps out to the left;
// the new one jumps in from the right at half size and grows.

#include "stage/scene/TransitionScene.h"

namespace stage {

class TransitionJumpZoom : public TransitionScene {
public:
    // Autoreleased; null without a scene.
    static TransitionJumpZoom* create(float duration, Scene* scene);

protected:
    void drawTransition(Renderer* renderer, float t) override;
};

}  // namespace stage
