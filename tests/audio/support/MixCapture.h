#pragma once
// Captures what the audio engine really mixed: SDL's disk driver runs the
// mixer faster than real time, the engine hands every mixed buffer to a sink
// exactly as it goes to the device, and the test applies each change with the
// mixer held, so it knows the exact frame the change took effect at. Frames
// are counted from the device open.
//
// Between steps the mixer is parked: it mixes only up to the frame the last
// runUntil() asked for (to the end of that buffer) and then waits. Left
// running freely it would mix on while the test thread is descheduled on a
// busy machine, and a sound could end before the test pauses it.
//
// The sink, not the driver's file, is what is read back: the driver also
// writes silent buffers nobody mixed (while the device is parked, before its
// first buffer and while it shuts down), so the file goes to /dev/null.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "stage/audio/AudioEngine.h"

class MixCapture {
public:
    // Points SDL at the disk driver, ends any engine still open, adds the test
    // sounds to the search path and parks the mixer at once.
    MixCapture();
    ~MixCapture();
    MixCapture(const MixCapture&) = delete;
    MixCapture& operator=(const MixCapture&) = delete;

    stage::AudioEngine& engine() { return *stage::AudioEngine::getInstance(); }

    // Runs `change` with the mixer held; returns the frame it applies at.
    uint64_t apply(const std::function<void(stage::AudioEngine&)>& change);
    // Lets the mixer run until at least `frame` frames have been mixed, and
    // parks it there (at the end of the buffer that reaches `frame`).
    void runUntil(uint64_t frame);
    // Ends the engine and reads the captured mix.
    void finish();

    // After finish(): the largest absolute sample in frames [from, to), over
    // both channels or one (0 left, 1 right).
    int peak(uint64_t from, uint64_t to, int channel = -1) const;
    uint64_t frames() const { return samples_.size() / 2; }
    // After finish(): interleaved samples, frame 0 first.
    const std::vector<int16_t>& samples() const { return samples_; }

private:
    uint64_t sinkStart_ = 0;        // frame the sink's first sample belongs to
    std::vector<int16_t> mixed_;    // filled by the mixing thread while capturing
    std::vector<int16_t> samples_;
    bool finished_ = false;
};
