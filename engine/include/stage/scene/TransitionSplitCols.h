#pragma once
// Split into columns: the old scene falls apart in three columns that move
// up and down alternately, showing the new one.

#include "stage/scene/TransitionScene.h"

namespace stage {

class TransitionSplitCols : public TransitionScene {
public:
    // Autoreleased; null without a scene.
    static TransitionSplitCols* create(float duration, Scene* scene);

protected:
    void drawTransition(Renderer* renderer, float t) override;
};

}  // namespace stage
