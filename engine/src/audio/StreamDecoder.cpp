#include "audio/StreamDecoder.h"

#include <samplerate.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

#include "audio/CodecReader.h"
#include "stage/base/Log.h"

namespace stage {

namespace {

const char* const kTag = "AUDIO";

}  // namespace

class StreamDecoder::Session {
public:
    Session(int outRate, int outChannels) : outRate_(outRate), outChannels_(outChannels) {}
    ~Session() {
        if (resampler_) src_delete(resampler_);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool open(const std::string& path, std::string& error);
    // Appends up to `frames` frames; fewer only at the end.
    bool read(std::vector<int16_t>& out, size_t frames, std::string& error);
    bool ended() const { return !reader_ || (reader_->ended() && resamplerDrained_ && carry_.empty()); }
    // At the end: logs a file that fell well short of its stated length.
    void reportEarlyEnd() const;

private:
    // Decodes one more packet (at the end, what the resampler still holds)
    // into carry_, at the output's rate and channels.
    bool decodeMore(std::string& error);
    bool resample(const std::vector<int16_t>& in, bool last, std::vector<int16_t>& out, std::string& error);
    void mapChannels(const std::vector<int16_t>& in, int inChannels);

    std::string path_;
    std::unique_ptr<CodecReader> reader_;
    int outRate_;
    int outChannels_;
    SRC_STATE* resampler_ = nullptr;
    bool resamplerDrained_ = true;
    std::vector<int16_t> native_;     // one packet, as the codec gave it
    std::vector<int16_t> resampled_;  // the same at the output rate
    std::vector<float> floatIn_, floatOut_;
    std::vector<int16_t> carry_;  // decoded, not handed out yet
    size_t handedOut_ = 0;        // frames
};

bool StreamDecoder::Session::open(const std::string& path, std::string& error) {
    path_ = path;
    reader_ = CodecReader::open(path, error);
    if (!reader_) return false;
    if (reader_->sampleRate() != outRate_) {
        int rc = 0;
        resampler_ = src_new(SRC_SINC_MEDIUM_QUALITY, reader_->channels(), &rc);
        if (!resampler_) {
            error = std::string("cannot set up resampler: ") + src_strerror(rc);
            return false;
        }
        resamplerDrained_ = false;
    }
    return true;
}

bool StreamDecoder::Session::resample(const std::vector<int16_t>& in, bool last, std::vector<int16_t>& out,
                                      std::string& error) {
    const int channels = reader_->channels();
    const double ratio = double(outRate_) / double(reader_->sampleRate());
    floatIn_.resize(in.size());
    src_short_to_float_array(in.data(), floatIn_.data(), int(in.size()));
    size_t inFrames = in.size() / size_t(channels);
    size_t used = 0;
    out.clear();
    for (;;) {
        const size_t room = size_t(double(inFrames - used) * ratio) + 1024;
        floatOut_.resize(room * size_t(channels));
        SRC_DATA d{};
        d.data_in = floatIn_.data() + used * size_t(channels);
        d.input_frames = long(inFrames - used);
        d.data_out = floatOut_.data();
        d.output_frames = long(room);
        d.end_of_input = last ? 1 : 0;
        d.src_ratio = ratio;
        const int rc = src_process(resampler_, &d);
        if (rc != 0) {
            error = std::string("resampling failed: ") + src_strerror(rc);
            return false;
        }
        const size_t start = out.size();
        out.resize(start + size_t(d.output_frames_gen) * size_t(channels));
        src_float_to_short_array(floatOut_.data(), out.data() + start, int(d.output_frames_gen) * channels);
        used += size_t(d.input_frames_used);
        // Done once the input is used up and, at the end, nothing more comes.
        if (used >= inFrames && (!last || d.output_frames_gen == 0)) break;
    }
    if (last) resamplerDrained_ = true;
    return true;
}

// Mono is spread to every output channel at full level, so a mono voice
// line sounds as loud as a stereo one; more channels than the output has
// are mixed down to mono first when the output is mono, and otherwise the
// first ones are kept.
void StreamDecoder::Session::mapChannels(const std::vector<int16_t>& in, int inChannels) {
    const size_t frames = in.size() / size_t(inChannels);
    const size_t start = carry_.size();
    carry_.resize(start + frames * size_t(outChannels_));
    int16_t* out = carry_.data() + start;
    for (size_t f = 0; f < frames; ++f) {
        const int16_t* from = in.data() + f * size_t(inChannels);
        int16_t* to = out + f * size_t(outChannels_);
        if (inChannels == outChannels_) {
            std::copy(from, from + inChannels, to);
        } else if (inChannels == 1) {
            std::fill(to, to + outChannels_, from[0]);
        } else if (outChannels_ == 1) {
            int sum = 0;
            for (int c = 0; c < inChannels; ++c) sum += from[c];
            to[0] = int16_t(sum / inChannels);
        } else {
            for (int c = 0; c < outChannels_; ++c) to[c] = from[std::min(c, inChannels - 1)];
        }
    }
}

bool StreamDecoder::Session::decodeMore(std::string& error) {
    native_.clear();
    if (!reader_->ended() && !reader_->decodeMore(native_, error)) return false;
    if (!resampler_) {
        mapChannels(native_, reader_->channels());
        return true;
    }
    if (resamplerDrained_) return true;
    if (!resample(native_, reader_->ended(), resampled_, error)) return false;
    mapChannels(resampled_, reader_->channels());
    return true;
}

bool StreamDecoder::Session::read(std::vector<int16_t>& out, size_t frames, std::string& error) {
    if (!reader_) {
        error = "the file could not be opened";
        return false;
    }
    const size_t channels = size_t(outChannels_);
    while (carry_.size() < frames * channels && !(reader_->ended() && resamplerDrained_)) {
        if (!decodeMore(error)) return false;
    }
    const size_t give = std::min(frames, carry_.size() / channels);
    out.insert(out.end(), carry_.begin(), carry_.begin() + std::ptrdiff_t(give * channels));
    carry_.erase(carry_.begin(), carry_.begin() + std::ptrdiff_t(give * channels));
    handedOut_ += give;
    if (ended() && handedOut_ == 0) {
        error = "no audio could be decoded";
        return false;
    }
    return true;
}

void StreamDecoder::Session::reportEarlyEnd() const {
    const double decoded = double(handedOut_) / outRate_;
    if (!reader_) return;
    const double stated = reader_->statedSeconds();
    const std::string& readError = reader_->readError();
    // Encoder delay and padding differ by some milliseconds from what the
    // container states; a cut file falls short by far more.
    const bool short_ = stated > 0 && decoded < stated * 0.9 && stated - decoded > 0.1;
    if (short_ || !readError.empty()) {
        char text[160];
        if (stated > 0)
            std::snprintf(text, sizeof text, "%.2f s of %.2f s", decoded, stated);
        else
            std::snprintf(text, sizeof text, "%.2f s", decoded);
        STAGE_LOGW(kTag, "sound file \"%s\" ends early: %s decoded%s%s%s", path_.c_str(), text,
                   readError.empty() ? "" : " (read error: ", readError.c_str(), readError.empty() ? "" : ")");
    }
    if (reader_->damagedPackets() > 0)
        STAGE_LOGW(kTag, "sound file \"%s\": %d damaged packets skipped", path_.c_str(), reader_->damagedPackets());
}

StreamDecoder::StreamDecoder(std::string path, int sampleRate, int channels)
    : path_(std::move(path)), sampleRate_(sampleRate), channels_(channels) {}

StreamDecoder::~StreamDecoder() = default;

bool StreamDecoder::read(std::vector<int16_t>& out, size_t frames, std::string& error) {
    if (sampleRate_ <= 0 || channels_ <= 0) {
        error = "bad output format";
        return false;
    }
    if (!session_) {
        session_.reset(new Session(sampleRate_, channels_));
        if (!session_->open(path_, error)) return false;
    }
    if (!session_->read(out, frames, error)) return false;
    if (session_->ended() && !reported_) {
        reported_ = true;
        session_->reportEarlyEnd();
    }
    return true;
}

bool StreamDecoder::atEnd() const { return session_ && session_->ended(); }

bool StreamDecoder::restart(std::string& error) {
    // Opening the file again gives exactly the samples of the first pass,
    // priming and padding trimmed alike, which a seek would not promise.
    session_.reset(new Session(sampleRate_, channels_));
    return session_->open(path_, error);
}

}  // namespace stage
