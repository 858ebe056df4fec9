#pragma once
// Cross-fade: the old scene fades out over the new one.

#include "stage/scene/TransitionScene.h"

namespace stage {

class TransitionCrossFade : public TransitionScene {
public:
    // Autoreleased; null without a scene.
    static TransitionCrossFade* create(float duration, Scene* scene);

protected:
    void drawTransition(Renderer* renderer, float t) override;
};

}  // namespace stage
