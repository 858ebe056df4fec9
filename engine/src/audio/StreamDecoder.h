#pragma once
// Decodes a sound file (.mp3, .m4a with AAC, .wav, .ogg with Vorbis; see
// CodecReader) into interleaved signed 16-bit PCM at a given rate and
// channel count, as much as is asked for at a time, so that a long track
// can be streamed rather than held whole. Other rates are resampled.
//
// Mono sources are spread to both output channels at full level, so a mono
// voice line sounds as loud as a stereo one. Encoder delay and padding are
// trimmed where the file records them (LAME/Xing headers in MP3, edit lists
// in MP4, granule positions in Ogg). A file that ends well short of the
// length it states is logged once, at its end.

#include <memory>
#include <string>

#include "audio/PcmSource.h"

namespace stage {

class StreamDecoder : public PcmSource {
public:
    StreamDecoder(std::string path, int sampleRate, int channels);
    ~StreamDecoder() override;
    StreamDecoder(const StreamDecoder&) = delete;
    StreamDecoder& operator=(const StreamDecoder&) = delete;

    bool read(std::vector<int16_t>& out, size_t frames, std::string& error) override;
    bool atEnd() const override;
    // Opens the file again from its start.
    bool restart(std::string& error) override;

private:
    class Session;
    std::string path_;
    int sampleRate_;
    int channels_;
    std::unique_ptr<Session> session_;
    bool reported_ = false;  // the early end is logged for the first pass only
};

}  // namespace stage
