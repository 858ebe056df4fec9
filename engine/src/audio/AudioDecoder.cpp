#include "audio/AudioDecoder.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "audio/PcmBuffer.h"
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

class Decoder {
public:
    Decoder(int outRate, int outChannels) : outRate_(outRate), outChannels_(outChannels) {}

    bool run(const std::string& path, std::vector<int16_t>& out, std::string& error);

private:
    bool configureResampler(const AVFrame* frame, std::string& error);
    bool convert(const uint8_t** input, int inSamples, std::vector<int16_t>& out, std::string& error);
    bool drainResampler(std::vector<int16_t>& out, std::string& error);
    bool receiveFrames(std::vector<int16_t>& out, std::string& error);
    void trimToContainerLength(const AVStream* stream, std::vector<int16_t>& out) const;
    double statedSeconds(const AVStream* stream) const;
    void reportEarlyEnd(const AVStream* stream, const std::vector<int16_t>& out, const std::string& readError,
                        int damaged) const;

    DecodeSession s_;
    std::string path_;
    int outRate_;
    int outChannels_;
    InputFormat input_;
};

bool Decoder::configureResampler(const AVFrame* frame, std::string& error) {
    InputFormat fmt{frame->format, frame->sample_rate, frame->ch_layout.nb_channels};
    if (s_.swr && fmt == input_) return true;
    if (fmt.sampleRate <= 0 || fmt.channels <= 0) {
        error = "audio stream has no sample rate or channels";
        return false;
    }
    input_ = fmt;
    swr_free(&s_.swr);

    AVChannelLayout inLayout;
    if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
        av_channel_layout_default(&inLayout, fmt.channels);
    } else if (av_channel_layout_copy(&inLayout, &frame->ch_layout) < 0) {
        error = "cannot copy channel layout";
        return false;
    }
    AVChannelLayout outLayout;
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

bool Decoder::convert(const uint8_t** input, int inSamples, std::vector<int16_t>& out, std::string& error) {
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

bool Decoder::drainResampler(std::vector<int16_t>& out, std::string& error) {
    if (!s_.swr) return true;
    for (;;) {
        size_t before = out.size();
        if (!convert(nullptr, 0, out, error)) return false;
        if (out.size() == before) return true;
    }
}

bool Decoder::receiveFrames(std::vector<int16_t>& out, std::string& error) {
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

// MP4's edit list gives the exact length, but the demuxer only trims the
// priming at the start; the encoder's padding after the last real sample is
// cut here. Other containers' durations can be estimates (an MP3 without a
// header guesses from its bit rate), so only MP4 is trusted with this.
void Decoder::trimToContainerLength(const AVStream* stream, std::vector<int16_t>& out) const {
    if (!s_.format->iformat || !std::strstr(s_.format->iformat->name, "mp4")) return;
    if (stream->duration == AV_NOPTS_VALUE || stream->duration <= 0) return;
    int64_t frames = av_rescale_q(stream->duration, stream->time_base, AVRational{1, outRate_});
    size_t keep = size_t(frames) * outChannels_;
    if (frames > 0 && keep < out.size()) out.resize(keep);
}

bool Decoder::run(const std::string& path, std::vector<int16_t>& out, std::string& error) {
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
    int streamIndex = av_find_best_stream(s_.format, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (streamIndex < 0 || !codec) {
        error = streamIndex == AVERROR_DECODER_NOT_FOUND ? "no decoder for its audio" : "no audio stream";
        return false;
    }
    AVStream* stream = s_.format->streams[streamIndex];
    s_.codec = avcodec_alloc_context3(codec);
    s_.packet = av_packet_alloc();
    s_.frame = av_frame_alloc();
    if (!s_.codec || !s_.packet || !s_.frame) {
        error = "out of memory";
        return false;
    }
    rc = avcodec_parameters_to_context(s_.codec, stream->codecpar);
    if (rc >= 0) {
        // The decoder needs the stream's time base to apply the encoder-delay
        // and padding side data the demuxer attaches to packets.
        s_.codec->pkt_timebase = stream->time_base;
        rc = avcodec_open2(s_.codec, codec, nullptr);
    }
    if (rc < 0) {
        error = "cannot open decoder: " + errorText(rc);
        return false;
    }

    int damaged = 0;
    while ((rc = av_read_frame(s_.format, s_.packet)) >= 0) {
        if (s_.packet->stream_index == streamIndex) {
            int sent = avcodec_send_packet(s_.codec, s_.packet);
            av_packet_unref(s_.packet);
            // A packet the decoder rejects is skipped, like a damaged frame.
            if (sent < 0 && sent != AVERROR(EAGAIN)) {
                ++damaged;
                continue;
            }
            if (!receiveFrames(out, error)) return false;
        } else {
            av_packet_unref(s_.packet);
        }
    }
    if (rc != AVERROR_EOF && out.empty()) {
        error = "read error: " + errorText(rc);
        return false;
    }
    const std::string readError = rc != AVERROR_EOF ? errorText(rc) : std::string();
    avcodec_send_packet(s_.codec, nullptr);
    if (!receiveFrames(out, error)) return false;
    if (!drainResampler(out, error)) return false;
    trimToContainerLength(stream, out);
    if (out.empty()) {
        error = "no audio could be decoded";
        return false;
    }
    reportEarlyEnd(stream, out, readError, damaged);
    return true;
}

// The container's stated length, in seconds, when it is recorded rather
// than guessed from the bit rate (a guess follows the file's size, so a cut
// file would agree with it); 0 when unknown.
double Decoder::statedSeconds(const AVStream* stream) const {
    if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0 &&
        s_.format->duration_estimation_method != AVFMT_DURATION_FROM_BITRATE)
        return double(stream->duration) * av_q2d(stream->time_base);
    return 0.0;
}

void Decoder::reportEarlyEnd(const AVStream* stream, const std::vector<int16_t>& out, const std::string& readError,
                             int damaged) const {
    const double decoded = double(out.size() / size_t(outChannels_)) / outRate_;
    const double stated = statedSeconds(stream);
    // Encoder delay and padding differ by some milliseconds from what the
    // container states; a cut file falls short by far more.
    const bool short_ = stated > 0 && decoded < stated * 0.9 && stated - decoded > 0.1;
    if (!short_ && readError.empty()) return;
    char text[160];
    if (stated > 0)
        std::snprintf(text, sizeof text, "%.2f s of %.2f s", decoded, stated);
    else
        std::snprintf(text, sizeof text, "%.2f s", decoded);
    STAGE_LOGW(kTag, "sound file \"%s\" ends early: %s decoded%s%s%s", path_.c_str(), text,
               readError.empty() ? "" : " (read error: ", readError.c_str(), readError.empty() ? "" : ")");
    if (damaged > 0) STAGE_LOGW(kTag, "sound file \"%s\": %d damaged packets skipped", path_.c_str(), damaged);
}

}  // namespace

std::shared_ptr<PcmBuffer> AudioDecoder::decodeFile(const std::string& path, const std::string& name,
                                                    int sampleRate, int channels, std::string* error) {
    // The reason for a failure goes into the engine's one log line; FFmpeg's
    // own chatter about damaged frames would only repeat it.
    static const bool quiet = (av_log_set_level(AV_LOG_QUIET), true);
    (void)quiet;
    std::string reason;
    std::vector<int16_t> samples;
    if (sampleRate <= 0 || channels <= 0) {
        reason = "bad output format";
    } else {
        Decoder decoder(sampleRate, channels);
        if (decoder.run(path, samples, reason)) {
            return std::make_shared<PcmBuffer>(name, sampleRate, channels, std::move(samples));
        }
    }
    if (error) *error = reason;
    return nullptr;
}

}  // namespace stage
