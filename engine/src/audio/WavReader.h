#pragma once
// RIFF/WAVE files through SDL's own loader (PCM of any width, float,
// ADPCM), turned into 16-bit samples at the file's rate and channels.

#include <memory>
#include <string>
#include <vector>

#include "audio/CodecReader.h"

namespace stage {

class WavReader : public CodecReader {
public:
    static std::unique_ptr<CodecReader> open(const std::string& path, std::string& error);

    bool decodeMore(std::vector<int16_t>& out, std::string& error) override;
    double statedSeconds() const override { return 0.0; }

private:
    WavReader() = default;
    std::vector<int16_t> samples_;
    size_t next_ = 0;
};

}  // namespace stage
