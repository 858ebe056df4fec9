#include "audio/StreamDecoder.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "stage/base/Log.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

namespace stage {

namespace {

const char* const kTag = "AUDIO";

std::string errorText(int code) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {0};
    av_strerror(code, buf, sizeof buf);
    return buf;
}

// Owns the FFmpeg objects of one decode and frees them on every path out.
struct DecodeSession {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwrContext* swr = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;

    ~DecodeSession() {
        swr_free(&swr);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }
};

// The input side of the resampler, so a change of format mid-stream can be
// noticed and the resampler rebuilt.
struct InputFormat {
    int sampleFormat = -1;
    int sampleRate = 0;
    int channels = 0;
    bool operator==(const InputFormat& o) const {
        return sampleFormat == o.sampleFormat && sampleRate == o.sampleRate && channels == o.channels;
    }
};

}  // namespace

class StreamDecoder::Session {
public:
    Session(int outRate, int outChannels) : outRate_(outRate), outChannels_(outChannels) {}

    bool open(const std::string& path, std::string& error);
    // Appends up to `frames` frames; fewer only at the end.
    bool read(std::vector<int16_t>& out, size_t frames, std::string& error);
    bool ended() const { return ended_ && carry_.empty(); }
    // At the end: logs a file that fell well short of its stated length.
    void reportEarlyEnd() const;

private:
    bool configureResampler(const AVFrame* frame, std::string& error);
    bool convert(const uint8_t** input, int inSamples, std::vector<int16_t>& out, std::string& error);
    bool drainResampler(std::vector<int16_t>& out, std::string& error);
    bool receiveFrames(std::vector<int16_t>& out, std::string& error);
    // Decodes one more packet (or, at the end of the file, what the decoder
    // and the resampler still hold) into carry_.
    bool decodeMore(std::string& error);
    double statedSeconds() const;

    DecodeSession s_;
    std::string path_;
    AVStream* stream_ = nullptr;
    int streamIndex_ = -1;
    int outRate_;
    int outChannels_;
    InputFormat input_;
    std::vector<int16_t> carry_;  // decoded, not handed out yet
    size_t handedOut_ = 0;        // frames
    // MP4's edit list gives the exact length; frames past it are padding.
    size_t limit_ = SIZE_MAX;
    bool ended_ = false;
    int damaged_ = 0;
    std::string readError_;
};

bool StreamDecoder::Session::configureResampler(const AVFrame* frame, std::string& error) {
    InputFormat fmt{frame->format, frame->sample_rate, frame->ch_layout.nb_channels};
    if (s_.swr && fmt == input_) return true;
    if (fmt.sampleRate <= 0 || fmt.channels <= 0) {
        error = "audio stream has no sample rate or channels";
        return false;
    }
    input_ = fmt;
    swr_free(&s_.swr);

    AVChannelLayout inLayout{};  // the copy below frees what it replaces
    if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
        av_channel_layout_default(&inLayout, fmt.channels);
    } else if (av_channel_layout_copy(&inLayout, &frame->ch_layout) < 0) {
        error = "cannot copy channel layout";
        return false;
    }
    AVChannelLayout outLayout{};
    av_channel_layout_default(&outLayout, outChannels_);

    int rc = swr_alloc_set_opts2(&s_.swr, &outLayout, AV_SAMPLE_FMT_S16, outRate_, &inLayout,
                                 static_cast<AVSampleFormat>(fmt.sampleFormat), fmt.sampleRate, 0, nullptr);
    av_channel_layout_uninit(&inLayout);
    av_channel_layout_uninit(&outLayout);
    if (rc < 0) {
        error = "cannot set up resampler: " + errorText(rc);
        return false;
    }
    if (fmt.channels == 1 && outChannels_ > 1) {
        // The default matrix spreads mono at -3 dB per side; a mono voice line
        // is meant to sound at full level in both ears.
        std::vector<double> matrix(outChannels_, 1.0);
        rc = swr_set_matrix(s_.swr, matrix.data(), 1);
        if (rc < 0) {
            error = "cannot set mono matrix: " + errorText(rc);
            return false;
        }
    }
    rc = swr_init(s_.swr);
    if (rc < 0) {
        error = "cannot start resampler: " + errorText(rc);
        return false;
    }
    return true;
}

bool StreamDecoder::Session::convert(const uint8_t** input, int inSamples, std::vector<int16_t>& out, std::string& error) {
    int room = swr_get_out_samples(s_.swr, inSamples);
    if (room <= 0) return true;
    size_t start = out.size();
    out.resize(start + size_t(room) * outChannels_);
    uint8_t* dst = reinterpret_cast<uint8_t*>(out.data() + start);
    int got = swr_convert(s_.swr, &dst, room, input, inSamples);
    if (got < 0) {
        out.resize(start);
        error = "resampling failed: " + errorText(got);
        return false;
    }
    out.resize(start + size_t(got) * outChannels_);
    return true;
}

bool StreamDecoder::Session::drainResampler(std::vector<int16_t>& out, std::string& error) {
    if (!s_.swr) return true;
    for (;;) {
        size_t before = out.size();
        if (!convert(nullptr, 0, out, error)) return false;
        if (out.size() == before) return true;
    }
}

bool StreamDecoder::Session::receiveFrames(std::vector<int16_t>& out, std::string& error) {
    for (;;) {
        int rc = avcodec_receive_frame(s_.codec, s_.frame);
        if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return true;
        // A damaged frame is dropped; later packets may still decode.
        if (rc < 0) return true;
        InputFormat fmt{s_.frame->format, s_.frame->sample_rate, s_.frame->ch_layout.nb_channels};
        if (s_.swr && !(fmt == input_) && !drainResampler(out, error)) return false;
        if (!configureResampler(s_.frame, error)) return false;
        bool ok = convert(const_cast<const uint8_t**>(s_.frame->extended_data), s_.frame->nb_samples, out, error);
        av_frame_unref(s_.frame);
        if (!ok) return false;
    }
}

bool StreamDecoder::Session::open(const std::string& path, std::string& error) {
    path_ = path;
    int rc = avformat_open_input(&s_.format, path.c_str(), nullptr, nullptr);
    if (rc < 0) {
        error = errorText(rc);
        return false;
    }
    rc = avformat_find_stream_info(s_.format, nullptr);
    if (rc < 0) {
        error = "cannot read stream info: " + errorText(rc);
        return false;
    }
    const AVCodec* codec = nullptr;
    streamIndex_ = av_find_best_stream(s_.format, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (streamIndex_ < 0 || !codec) {
        error = streamIndex_ == AVERROR_DECODER_NOT_FOUND ? "no decoder for its audio" : "no audio stream";
        return false;
    }
    stream_ = s_.format->streams[streamIndex_];
    s_.codec = avcodec_alloc_context3(codec);
    s_.packet = av_packet_alloc();
    s_.frame = av_frame_alloc();
    if (!s_.codec || !s_.packet || !s_.frame) {
        error = "out of memory";
        return false;
    }
    rc = avcodec_parameters_to_context(s_.codec, stream_->codecpar);
    if (rc >= 0) {
        // The decoder needs the stream's time base to apply the encoder-delay
        // and padding side data the demuxer attaches to packets.
        s_.codec->pkt_timebase = stream_->time_base;
        rc = avcodec_open2(s_.codec, codec, nullptr);
    }
    if (rc < 0) {
        error = "cannot open decoder: " + errorText(rc);
        return false;
    }
    // The MP4 demuxer only trims the priming at the start; the encoder's
    // padding after the last real sample is cut at the edit list's length.
    // Other containers' durations can be estimates (an MP3 without a header
    // guesses from its bit rate), so only MP4 is trusted with this.
    if (s_.format->iformat && std::strstr(s_.format->iformat->name, "mp4") && stream_->duration != AV_NOPTS_VALUE &&
        stream_->duration > 0) {
        int64_t frames = av_rescale_q(stream_->duration, stream_->time_base, AVRational{1, outRate_});
        if (frames > 0) limit_ = size_t(frames);
    }
    return true;
}

bool StreamDecoder::Session::decodeMore(std::string& error) {
    int rc = av_read_frame(s_.format, s_.packet);
    if (rc >= 0) {
        if (s_.packet->stream_index != streamIndex_) {
            av_packet_unref(s_.packet);
            return true;
        }
        int sent = avcodec_send_packet(s_.codec, s_.packet);
        av_packet_unref(s_.packet);
        // A packet the decoder rejects is skipped, like a damaged frame.
        if (sent < 0 && sent != AVERROR(EAGAIN)) {
            ++damaged_;
            return true;
        }
        return receiveFrames(carry_, error);
    }
    if (rc != AVERROR_EOF && handedOut_ == 0 && carry_.empty()) {
        error = "read error: " + errorText(rc);
        return false;
    }
    if (rc != AVERROR_EOF) readError_ = errorText(rc);
    ended_ = true;
    avcodec_send_packet(s_.codec, nullptr);
    if (!receiveFrames(carry_, error)) return false;
    return drainResampler(carry_, error);
}

bool StreamDecoder::Session::read(std::vector<int16_t>& out, size_t frames, std::string& error) {
    const size_t channels = size_t(outChannels_);
    while (carry_.size() < frames * channels && !ended_) {
        if (!decodeMore(error)) return false;
    }
    size_t give = std::min(frames, carry_.size() / channels);
    if (handedOut_ + give > limit_) {
        give = limit_ > handedOut_ ? limit_ - handedOut_ : 0;
        ended_ = true;
        carry_.resize(give * channels);
    }
    out.insert(out.end(), carry_.begin(), carry_.begin() + std::ptrdiff_t(give * channels));
    carry_.erase(carry_.begin(), carry_.begin() + std::ptrdiff_t(give * channels));
    handedOut_ += give;
    if (ended() && handedOut_ == 0) {
        error = "no audio could be decoded";
        return false;
    }
    return true;
}

// The container's stated length, in seconds, when it is recorded rather
// than guessed from the bit rate (a guess follows the file's size, so a cut
// file would agree with it); 0 when unknown.
double StreamDecoder::Session::statedSeconds() const {
    if (stream_->duration != AV_NOPTS_VALUE && stream_->duration > 0 &&
        s_.format->duration_estimation_method != AVFMT_DURATION_FROM_BITRATE)
        return double(stream_->duration) * av_q2d(stream_->time_base);
    return 0.0;
}

void StreamDecoder::Session::reportEarlyEnd() const {
    const double decoded = double(handedOut_) / outRate_;
    const double stated = statedSeconds();
    // Encoder delay and padding differ by some milliseconds from what the
    // container states; a cut file falls short by far more.
    const bool short_ = stated > 0 && decoded < stated * 0.9 && stated - decoded > 0.1;
    if (!short_ && readError_.empty()) return;
    char text[160];
    if (stated > 0)
        std::snprintf(text, sizeof text, "%.2f s of %.2f s", decoded, stated);
    else
        std::snprintf(text, sizeof text, "%.2f s", decoded);
    STAGE_LOGW(kTag, "sound file \"%s\" ends early: %s decoded%s%s%s", path_.c_str(), text,
               readError_.empty() ? "" : " (read error: ", readError_.c_str(), readError_.empty() ? "" : ")");
    if (damaged_ > 0) STAGE_LOGW(kTag, "sound file \"%s\": %d damaged packets skipped", path_.c_str(), damaged_);
}

StreamDecoder::StreamDecoder(std::string path, int sampleRate, int channels)
    : path_(std::move(path)), sampleRate_(sampleRate), channels_(channels) {}

StreamDecoder::~StreamDecoder() = default;

bool StreamDecoder::read(std::vector<int16_t>& out, size_t frames, std::string& error) {
    // The reason for a failure goes into the caller's one log line; FFmpeg's
    // own chatter about damaged frames would only repeat it.
    static const bool quiet = (av_log_set_level(AV_LOG_QUIET), true);
    (void)quiet;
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
