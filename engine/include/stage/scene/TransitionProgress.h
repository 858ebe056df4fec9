#pragma once
// Progress sweep about the bottom-left corner: the new scene is uncovered by a
// fan that opens from the left edge to the bottom edge.

#include "stage/scene/TransitionScene.h"

namespace stage {

class TransitionProgress : public TransitionScene {
public:
    // Autoreleased; null without a scene.
    static TransitionProgress* create(float duration, Scene* scene);

protected:
    void drawTransition(Renderer* renderer, float t) override;
};

}  // namespace stage
