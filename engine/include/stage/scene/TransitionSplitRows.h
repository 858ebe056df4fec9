#pragma once
// Split into rows: the old scene falls apart in three rows that move left and
// right alternately, showing the new one.

#include "stage/scene/TransitionScene.h"

namespace stage {

class TransitionSplitRows : public TransitionScene {
public:
    // Autoreleased; null without a scene.
    static TransitionSplitRows* create(float duration, Scene* scene);

protected:
    void drawTransition(Renderer* renderer, float t) override;
};

}  // namespace stage
