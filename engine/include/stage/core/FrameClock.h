#pragma once
// Turns real elapsed time into a whole number of fixed-step frames. The host
// calls `advance` with the seconds since its last call and runs the director
// that many frames; the remainder carries to the next call. After a long
// stall at most `maxFramesPerAdvance` frames are run and the rest dropped, so
// the game slows down rather than spiralling.

namespace stage {

class FrameClock {
public:
    explicit FrameClock(double frameInterval = 1.0 / 60.0, int maxFramesPerAdvance = 5);

    int advance(double realSeconds);
    void setFrameInterval(double seconds) { interval_ = seconds; }
    double frameInterval() const { return interval_; }
    double pending() const { return accumulator_; }
    void reset() { accumulator_ = 0.0; }

private:
    double interval_;
    int maxFrames_;
    double accumulator_ = 0.0;
};

}  // namespace stage
