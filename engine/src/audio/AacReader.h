#pragma once
// AAC in an MP4 (.m4a) file: libfaad2 decodes the samples that the file's
// sample table (Mp4Track) points at. The edit list's stretch is kept: the
// encoder's priming before it and its padding after are dropped.

#include <memory>
#include <string>
#include <vector>

#include "audio/CodecReader.h"
#include "audio/Mp4Track.h"

namespace stage {

class AacReader : public CodecReader {
public:
    static std::unique_ptr<CodecReader> open(const std::string& path, std::string& error);
    ~AacReader() override;
    AacReader(const AacReader&) = delete;
    AacReader& operator=(const AacReader&) = delete;

    bool decodeMore(std::vector<int16_t>& out, std::string& error) override;
    double statedSeconds() const override;

private:
    AacReader() = default;
    std::vector<uint8_t> file_;
    Mp4Track track_;
    void* decoder_ = nullptr;
    size_t nextSample_ = 0;
    // In decoded frames at the output rate: where the sound starts, how
    // long it is (SIZE_MAX: to the end), and how many were decoded so far.
    size_t skipFrames_ = 0;
    size_t keepFrames_ = SIZE_MAX;
    size_t decodedFrames_ = 0;
    size_t keptFrames_ = 0;
    bool firstFrameDropped_ = false;
};

}  // namespace stage
