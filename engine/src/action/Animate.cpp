/*
 * Plays an animation on a sprite by turning the fraction t into a frame index, and can put back
 * the picture shown before the start. Starting resets the index and saves that picture if the
 * animation asks for it; stopping restores it.
 */
#include "stage/action/Animate.h"

#include <cmath>

#include "stage/action/Animation.h"
#include "stage/scene/Sprite.h"
#include "stage/scene/SpriteFrame.h"

namespace stage {

Animate* Animate::create(Animation* animation) {
    if (!animation) return nullptr;
    Animate* action = new Animate();
    action->initWithDuration(animation->getDuration());
    assignRetained(action->animation_, animation);
    action->autorelease();
    return action;
}

Animate::~Animate() {
    safeRelease(animation_);
    safeRelease(originalFrame_);
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    lastFrame_ = -1;
    // Drops a picture saved by an earlier run that was not stopped.
    safeRelease(originalFrame_);
    Sprite* sprite = dynamic_cast<Sprite*>(target);
    if (sprite && animation_->getRestoreOriginalFrame()) {
        originalFrame_ = SpriteFrame::createWithTexture(sprite->getTexture(), sprite->getTextureRect());
        originalFrame_->retain();
    }
}

void Animate::stop() {
    Sprite* sprite = dynamic_cast<Sprite*>(target_);
    // Must come before the base stop(), which clears target_.
    if (sprite && originalFrame_) sprite->setDisplayFrame(originalFrame_);
    safeRelease(originalFrame_);
    ActionInterval::stop();
}

void Animate::update(float t) {
    Sprite* sprite = dynamic_cast<Sprite*>(target_);
    const auto& frames = animation_->getFrames();
    if (!sprite || frames.empty()) return;
    const unsigned loops = animation_->getLoops() ? animation_->getLoops() : 1;
    // Position within the current loop; the end shows the last frame.
    float local = t >= 1.f ? 1.f : std::fmod(t * loops, 1.f);
    int n = static_cast<int>(frames.size());
    // With 4 frames and 2 loops, t = 0.625 gives local 0.25 and index 1. The small addend keeps a
    // product just below a whole number from picking the frame before.
    int index = t >= 1.f ? n - 1 : static_cast<int>(local * n + 1e-4f);
    if (index >= n) index = n - 1;
    // Skips the sprite call while the same frame stays on show.
    if (index == lastFrame_) return;
    lastFrame_ = index;
    sprite->setDisplayFrame(frames[static_cast<size_t>(index)]);
}

}  // namespace stage
