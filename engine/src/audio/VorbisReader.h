#pragma once
// Ogg Vorbis through libvorbisfile, which the mixer library loads anyway.
// The granule positions give the exact length, start and end trimmed.

#include <memory>
#include <string>
#include <vector>

#include "audio/CodecReader.h"

namespace stage {

class VorbisReader : public CodecReader {
public:
    static std::unique_ptr<CodecReader> open(const std::string& path, std::string& error);
    ~VorbisReader() override;
    VorbisReader(const VorbisReader&) = delete;
    VorbisReader& operator=(const VorbisReader&) = delete;

    bool decodeMore(std::vector<int16_t>& out, std::string& error) override;
    double statedSeconds() const override { return statedSeconds_; }

private:
    VorbisReader();
    struct File;
    std::unique_ptr<File> file_;
    double statedSeconds_ = 0.0;
    size_t decodedFrames_ = 0;
};

}  // namespace stage
