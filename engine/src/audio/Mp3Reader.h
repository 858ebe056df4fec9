#pragma once
// MPEG audio (MP3) through libmpg123, which the mixer library loads anyway.
// Gapless decoding trims the encoder delay and padding that a LAME/Xing
// header records.

#include <memory>
#include <string>
#include <vector>

#include "audio/CodecReader.h"

struct mpg123_handle_struct;

namespace stage {

class Mp3Reader : public CodecReader {
public:
    static std::unique_ptr<CodecReader> open(const std::string& path, std::string& error);
    ~Mp3Reader() override;
    Mp3Reader(const Mp3Reader&) = delete;
    Mp3Reader& operator=(const Mp3Reader&) = delete;

    bool decodeMore(std::vector<int16_t>& out, std::string& error) override;
    double statedSeconds() const override { return statedSeconds_; }

private:
    Mp3Reader() = default;
    mpg123_handle_struct* handle_ = nullptr;
    double statedSeconds_ = 0.0;
    size_t decodedFrames_ = 0;
};

}  // namespace stage
