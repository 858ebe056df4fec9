#pragma once
// A list of sprite frames shown one after the other, each for the delay.
#include "stage/base/Ref.h"
#include <string>
#include <vector>

namespace stage {

class SpriteFrame;

class Animation : public Ref {
public:
    // Autoreleased.
    static Animation* create();
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit);

    ~Animation() override;
    void addSpriteFrame(SpriteFrame* frame);
    // The whole picture of a file, loaded through the texture cache.
    void addSpriteFrameWithFileName(const std::string& fileName);

    const std::vector<SpriteFrame*>& getFrames() const { return frames_; }
    float getDelayPerUnit() const { return delayPerUnit_; }
    void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds; }
    // frames × delay × loops.
    float getDuration() const;
    unsigned getLoops() const { return loops_; }
    void setLoops(unsigned loops) { loops_ = loops; }
    // When true the sprite's frame from before is shown again at the end.
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }

private:
    std::vector<SpriteFrame*> frames_;  // retained
    float delayPerUnit_ = 0.f;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

}  // namespace stage
