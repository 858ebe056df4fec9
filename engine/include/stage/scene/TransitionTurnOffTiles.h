#pragma once
// Turn off tiles: tiles of the old scene disappear one by one in a shuffled
// order, showing the new one.

#include "stage/scene/TransitionScene.h"

namespace stage {

class TransitionTurnOffTiles : public TransitionScene {
public:
    // Autoreleased; null without a scene.
    static TransitionTurnOffTiles* create(float duration, Scene* scene);

protected:
    void drawTransition(Renderer* renderer, float t) override;

private:
    std::vector<int> order_;
};

}  // namespace stage
