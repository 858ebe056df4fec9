#pragma once
// Fade through a colour (black by default): the old scene darkens to the colour
// in the first half, the new one comes out of it in the second.

#include "stage/scene/TransitionScene.h"

namespace stage {

class TransitionFade : public TransitionScene {
public:
    // Autoreleased; null without a scene.
    static TransitionFade* create(float duration, Scene* scene);
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color);

protected:
    void drawTransition(Renderer* renderer, float t) override;

private:
    Color3B color_{0, 0, 0};
};

}  // namespace stage
