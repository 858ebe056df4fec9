/*
 * Keeps an ordered list of frames and works out how long they play. Each frame is retained when
 * added and released in the destructor, and null frames are skipped, so the list holds no nulls.
 */
#include "stage/action/Animation.h"

#include "stage/scene/SpriteFrame.h"

namespace stage {

Animation* Animation::create() {
    Animation* animation = new Animation();
    animation->autorelease();
    return animation;
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit) {
    Animation* animation = create();
    for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
    animation->delayPerUnit_ = delayPerUnit;
    return animation;
}

Animation::~Animation() {
    for (SpriteFrame* frame : frames_) frame->release();
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    frame->retain();
    frames_.push_back(frame);
}

void Animation::addSpriteFrameWithFileName(const std::string& fileName) { addSpriteFrame(SpriteFrame::create(fileName)); }

// Covers all loops: 4 frames of 0.1 s played twice last 0.8 s, and an empty list lasts 0.
float Animation::getDuration() const { return static_cast<float>(frames_.size()) * delayPerUnit_ * static_cast<float>(loops_); }

}  // namespace stage
