#include "stage/core/FrameClock.h"

namespace stage {

FrameClock::FrameClock(double frameInterval, int maxFramesPerAdvance)
    : interval_(frameInterval > 0 ? frameInterval : 1.0 / 60.0), maxFrames_(maxFramesPerAdvance > 0 ? maxFramesPerAdvance : 1) {}

int FrameClock::advance(double realSeconds) {
    if (realSeconds > 0) accumulator_ += realSeconds;
    // A tiny tolerance so that exactly one interval of real time is one frame.
    int frames = static_cast<int>((accumulator_ + 1e-9) / interval_);
    if (frames > maxFrames_) {
        accumulator_ = 0.0;
        return maxFrames_;
    }
    accumulator_ -= frames * interval_;
    if (accumulator_ < 0) accumulator_ = 0;
    return frames;
}

}  // namespace stage
