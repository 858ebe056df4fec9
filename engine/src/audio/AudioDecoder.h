#pragma once
// Decodes a whole sound file (.mp3, .m4a with AAC, .wav, .ogg with Vorbis,
// told apart by their first bytes) into interleaved signed 16-bit PCM at a
// given rate and channel count.
//
// Mono sources are spread to both output channels at full level, so a mono
// voice line sounds as loud as a stereo one. Encoder delay and padding are
// trimmed where the file records them (LAME/Xing headers in MP3, edit lists
// in MP4, granule positions in Ogg).

#include <memory>
#include <string>

namespace stage {

class PcmBuffer;

class AudioDecoder {
public:
    // `path` is the file to open, `name` the bare name the PCM is known by.
    // Returns null and sets `error` (when given) to a short reason on failure.
    static std::shared_ptr<PcmBuffer> decodeFile(const std::string& path, const std::string& name,
                                                 int sampleRate, int channels, std::string* error);
};

}  // namespace stage
