#pragma once
// Rotate and zoom: the old scene spins away to nothing, then the new one spins
// in from nothing.

#include "stage/scene/TransitionScene.h"

namespace stage {

class TransitionRotoZoom : public TransitionScene {
public:
    // Autoreleased; null without a scene.
    static TransitionRotoZoom* create(float duration, Scene* scene);

protected:
    void drawTransition(Renderer* renderer, float t) override;
};

}  // namespace stage
