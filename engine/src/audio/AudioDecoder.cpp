/*
 * Turns a whole sound file into one PcmBuffer by reading a StreamDecoder until its end and moving
 * the collected samples into the buffer.
 */
#include "audio/AudioDecoder.h"

#include <utility>
#include <vector>

#include "audio/PcmBuffer.h"
#include "audio/StreamDecoder.h"

namespace stage {

std::shared_ptr<PcmBuffer> AudioDecoder::decodeFile(const std::string& path, const std::string& name,
                                                    int sampleRate, int channels, std::string* error) {
    StreamDecoder decoder(path, sampleRate, channels);
    std::vector<int16_t> samples;
    std::string reason;
    // Read in large steps: the whole file ends up in one buffer anyway.
    constexpr size_t kStep = size_t(1) << 18;
    while (!decoder.atEnd()) {
        if (!decoder.read(samples, kStep, reason)) {
            if (error) *error = reason;
            // Samples read before the failure are dropped with the vector, so a caller gets the
            // whole sound or null.
            return nullptr;
        }
    }
    return std::make_shared<PcmBuffer>(name, sampleRate, channels, std::move(samples));
}

}  // namespace stage
