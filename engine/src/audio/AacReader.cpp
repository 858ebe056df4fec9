#include "audio/AacReader.h"

#include <neaacdec.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace stage {

namespace {

// A sound effect or a music track is far smaller; anything larger is not
// read into memory whole.
constexpr long kMaxFileBytes = 64L << 20;

bool readWhole(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        error = std::strerror(errno);
        return false;
    }
    long size = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
    if (size < 0 || size > kMaxFileBytes || std::fseek(f, 0, SEEK_SET) != 0) {
        std::fclose(f);
        error = size > kMaxFileBytes ? "file too large" : "cannot read the file";
        return false;
    }
    bytes.resize(size_t(size));
    const size_t got = std::fread(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    bytes.resize(got);
    return true;
}

// Units of the track's timescale as frames at the decoder's output rate
// (the same units unless the decoder doubles the rate for SBR).
size_t toFrames(uint64_t units, uint32_t timescale, int rate) {
    if (timescale == 0 || uint32_t(rate) == timescale) return size_t(units);
    return size_t(units * uint64_t(rate) / timescale);
}

}  // namespace

std::unique_ptr<CodecReader> AacReader::open(const std::string& path, std::string& error) {
    std::unique_ptr<AacReader> r(new AacReader());
    if (!readWhole(path, r->file_, error)) return nullptr;
    if (!Mp4Track::parse(r->file_.data(), r->file_.size(), r->track_, error)) return nullptr;
    // 0x40: MPEG-4 audio; 0x66-0x68: the MPEG-2 AAC profiles.
    const int type = r->track_.objectType;
    if (r->track_.codec != "mp4a" || !(type == 0x40 || (type >= 0x66 && type <= 0x68))) {
        error = "its audio is not AAC (" + r->track_.codec + ")";
        return nullptr;
    }
    if (r->track_.config.empty() || r->track_.samples.empty()) {
        error = "no AAC samples in it";
        return nullptr;
    }
    NeAACDecHandle decoder = NeAACDecOpen();
    if (!decoder) {
        error = "cannot start the AAC decoder";
        return nullptr;
    }
    r->decoder_ = decoder;
    NeAACDecConfigurationPtr config = NeAACDecGetCurrentConfiguration(decoder);
    config->outputFormat = FAAD_FMT_16BIT;
    config->downMatrix = 1;  // 5.1 comes out as stereo
    NeAACDecSetConfiguration(decoder, config);
    unsigned long rate = 0;
    unsigned char channels = 0;
    if (NeAACDecInit2(decoder, r->track_.config.data(), static_cast<unsigned long>(r->track_.config.size()), &rate,
                      &channels) < 0) {
        error = "AAC configuration not understood";
        return nullptr;
    }
    r->sampleRate_ = int(rate);
    r->channels_ = channels;
    const Mp4Track& t = r->track_;
    if (t.edited) {
        r->skipFrames_ = toFrames(t.editStart, t.timescale, r->sampleRate_);
        if (t.editDuration > 0) r->keepFrames_ = toFrames(t.editDuration, t.timescale, r->sampleRate_);
    }
    return r;
}

AacReader::~AacReader() {
    if (decoder_) NeAACDecClose(static_cast<NeAACDecHandle>(decoder_));
}

double AacReader::statedSeconds() const {
    if (track_.timescale == 0) return 0.0;
    const uint64_t units = track_.edited && track_.editDuration > 0 ? track_.editDuration : track_.duration;
    return double(units) / double(track_.timescale);
}

bool AacReader::decodeMore(std::vector<int16_t>& out, std::string& error) {
    if (nextSample_ >= track_.samples.size() || keptFrames_ >= keepFrames_) {
        ended_ = true;
        if (keptFrames_ == 0) {
            error = "no audio could be decoded";
            return false;
        }
        return true;
    }
    const Mp4Track::Sample& s = track_.samples[nextSample_++];
    if (s.offset > file_.size() || s.size > file_.size() - s.offset) {
        // The data stops where the file was cut.
        ended_ = true;
        readError_ = "the file ends inside its audio data";
        if (keptFrames_ == 0) {
            error = "no audio could be decoded";
            return false;
        }
        return true;
    }
    NeAACDecFrameInfo info{};
    auto* pcm = static_cast<const int16_t*>(NeAACDecDecode(static_cast<NeAACDecHandle>(decoder_), &info,
                                                            file_.data() + s.offset, s.size));
    if (info.error != 0 || !pcm) {
        ++damaged_;
        return true;
    }
    if (info.channels != channels_ || int(info.samplerate) != sampleRate_) {
        ended_ = true;
        readError_ = "the format changes mid-stream";
        return true;
    }
    const size_t frames = info.samples / size_t(channels_);
    // libfaad2 gives nothing for the first frame, where other decoders give
    // the frame's overlap with silence: that much of the track's timeline
    // is gone before the first samples it gives, which follow on from there.
    if (frames == 0 && decodedFrames_ == 0) {
        firstFrameDropped_ = true;
        return true;
    }
    if (firstFrameDropped_) {
        decodedFrames_ += frames;
        firstFrameDropped_ = false;
    }
    size_t from = 0;
    if (decodedFrames_ < skipFrames_) from = std::min(frames, skipFrames_ - decodedFrames_);
    decodedFrames_ += frames;
    const size_t give = std::min(frames - from, keepFrames_ - keptFrames_);
    out.insert(out.end(), pcm + from * size_t(channels_), pcm + (from + give) * size_t(channels_));
    keptFrames_ += give;
    return true;
}

}  // namespace stage
