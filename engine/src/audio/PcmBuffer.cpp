#include "audio/PcmBuffer.h"

#include <utility>

namespace stage {

PcmBuffer::PcmBuffer(std::string name, int sampleRate, int channels, std::vector<int16_t> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), samples_(std::move(samples)) {
    // A trailing partial frame cannot be played; drop it.
    if (channels_ > 0) samples_.resize(samples_.size() - samples_.size() % channels_);
}

}  // namespace stage
