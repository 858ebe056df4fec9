#pragma once
// Plays an animation on a sprite: frame i is shown from i × delay on; by
// default the last frame stays shown at the end.
#include "stage/action/ActionInterval.h"

namespace stage {

class Animation;
class SpriteFrame;

class Animate : public ActionInterval {
public:
    // Autoreleased; null for a null animation.
    static Animate* create(Animation* animation);

    ~Animate() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Animation* getAnimation() const { return animation_; }

private:
    Animation* animation_ = nullptr;       // retained
    SpriteFrame* originalFrame_ = nullptr;  // retained while running, to restore
    int lastFrame_ = -1;
};

}  // namespace stage
