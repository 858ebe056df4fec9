#pragma once
// A whole sound decoded to interleaved signed 16-bit PCM at the mixer's
// format. Immutable once built; shared between the cache, the music slot and
// the mixer backend, which plays straight from its samples.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace stage {

class PcmBuffer {
public:
    PcmBuffer(std::string name, int sampleRate, int channels, std::vector<int16_t> samples);

    // The bare file name it was decoded from.
    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    size_t frames() const { return channels_ > 0 ? samples_.size() / channels_ : 0; }
    double seconds() const { return sampleRate_ > 0 ? double(frames()) / sampleRate_ : 0.0; }
    const std::vector<int16_t>& samples() const { return samples_; }
    size_t byteSize() const { return samples_.size() * sizeof(int16_t); }

private:
    std::string name_;
    int sampleRate_;
    int channels_;
    std::vector<int16_t> samples_;
};

}  // namespace stage
