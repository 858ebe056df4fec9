#include "audio/Mp3Reader.h"

#include <mpg123.h>

namespace stage {

namespace {

// Samples asked for per call: one MPEG-1 frame is 1152 per channel.
constexpr size_t kChunkSamples = 4608;

bool libraryReady() {
    // Needed once by libmpg123 before 1.27; harmless after.
    static const bool ready = mpg123_init() == MPG123_OK;
    return ready;
}

}  // namespace

std::unique_ptr<CodecReader> Mp3Reader::open(const std::string& path, std::string& error) {
    if (!libraryReady()) {
        error = "cannot start the MP3 decoder";
        return nullptr;
    }
    std::unique_ptr<Mp3Reader> r(new Mp3Reader());
    int rc = MPG123_OK;
    r->handle_ = mpg123_new(nullptr, &rc);
    if (!r->handle_) {
        error = mpg123_plain_strerror(rc);
        return nullptr;
    }
    mpg123_handle* h = r->handle_;
    // Quiet: the reason for a failure goes into the caller's one log line.
    mpg123_param(h, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
    // 16-bit samples at the file's own rate and channels, whatever they are.
    mpg123_format_none(h);
    const long* rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (size_t i = 0; i < rateCount; ++i) mpg123_format(h, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_open(h, path.c_str()) != MPG123_OK) {
        error = mpg123_strerror(h);
        return nullptr;
    }
    long rate = 0;
    int channels = 0, encoding = 0;
    if (mpg123_getformat(h, &rate, &channels, &encoding) != MPG123_OK) {
        error = "no MPEG audio frames in it";
        return nullptr;
    }
    r->sampleRate_ = int(rate);
    r->channels_ = channels;
    // Only a length read from the file's Xing/LAME header is accurate; one
    // guessed from its size would agree with a cut file.
    long accurate = 0;
    double unused = 0;
    const off_t length = mpg123_length(h);
    if (mpg123_getstate(h, MPG123_ACCURATE, &accurate, &unused) == MPG123_OK && accurate && length > 0)
        r->statedSeconds_ = double(length) / double(rate);
    return r;
}

Mp3Reader::~Mp3Reader() {
    if (handle_) {
        mpg123_close(handle_);
        mpg123_delete(handle_);
    }
}

bool Mp3Reader::decodeMore(std::vector<int16_t>& out, std::string& error) {
    const size_t start = out.size();
    out.resize(start + kChunkSamples);
    size_t bytes = 0;
    const int rc = mpg123_read(handle_, reinterpret_cast<unsigned char*>(out.data() + start),
                               kChunkSamples * sizeof(int16_t), &bytes);
    out.resize(start + bytes / sizeof(int16_t));
    decodedFrames_ += bytes / sizeof(int16_t) / size_t(channels_);
    if (rc == MPG123_OK) return true;
    if (rc == MPG123_NEW_FORMAT) {
        long rate = 0;
        int channels = 0, encoding = 0;
        mpg123_getformat(handle_, &rate, &channels, &encoding);
        if (rate == sampleRate_ && channels == channels_) return true;
        // A stream glued from files of different formats: what came before
        // plays, the rest is not read.
        readError_ = "the format changes mid-stream";
        ended_ = true;
        return true;
    }
    ended_ = true;
    if (rc == MPG123_DONE) return true;
    if (decodedFrames_ == 0) {
        error = mpg123_strerror(handle_);
        return false;
    }
    readError_ = mpg123_strerror(handle_);
    return true;
}

}  // namespace stage
