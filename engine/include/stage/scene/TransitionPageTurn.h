#pragma once
// Page turn: the old scene curls up from its right edge like a page turned
// forwards, its back shaded, and the new scene lies beneath.

#include "stage/scene/TransitionScene.h"

namespace stage {

class TransitionPageTurn : public TransitionScene {
public:
    // Autoreleased; null without a scene.
    static TransitionPageTurn* create(float duration, Scene* scene);

protected:
    void drawTransition(Renderer* renderer, float t) override;
};

}  // namespace stage
