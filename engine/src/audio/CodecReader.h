#pragma once
// One sound file's samples as its codec gives them: interleaved signed
// 16-bit PCM at the file's own rate and channel count, a packet at a time.
// Encoder delay and padding are already trimmed where the file records them.
// StreamDecoder turns this into the mixer's format.
//
// open() picks the reader by the file's first bytes, not by its name:
// RIFF/WAVE (SDL's loader), Ogg Vorbis (libvorbisfile), MP4 with AAC
// (libfaad2 over the MP4 sample table) and, for anything else, MPEG audio
// (libmpg123), which looks for frames itself.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace stage {

class CodecReader {
public:
    virtual ~CodecReader() = default;

    // Null, with `error` saying why, when the file cannot be opened or read.
    static std::unique_ptr<CodecReader> open(const std::string& path, std::string& error);

    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }

    // Appends the next packet's samples (possibly none) to `out`. False on
    // a failure that ends the sound, `error` saying why; a damaged packet
    // that can be skipped is counted instead and the sound goes on.
    virtual bool decodeMore(std::vector<int16_t>& out, std::string& error) = 0;
    bool ended() const { return ended_; }

    // The length the file states in its header, in seconds, when it states
    // one (a length guessed from the file's size is no check on a cut file);
    // 0 when unknown.
    virtual double statedSeconds() const = 0;
    // Why reading stopped before the data ran out, if it did; and how many
    // damaged packets were skipped.
    const std::string& readError() const { return readError_; }
    int damagedPackets() const { return damaged_; }

protected:
    int sampleRate_ = 0;
    int channels_ = 0;
    bool ended_ = false;
    int damaged_ = 0;
    std::string readError_;
};

}  // namespace stage
