/*
 * Decodes an Ogg Vorbis file to 16-bit samples, one libvorbisfile read per call. open() takes the
 * rate and channel count from the stream, and decodeMore() appends to the caller's vector until it
 * sets ended_. A call can succeed and append nothing, so callers must test for the end, not for
 * empty output.
 */
#include "audio/VorbisReader.h"

#include <vorbis/vorbisfile.h>

namespace stage {

namespace {

constexpr size_t kChunkSamples = 4096;

const char* vorbisError(int code) {
    switch (code) {
        case OV_ENOTVORBIS: return "not Vorbis audio";
        case OV_EBADHEADER: return "bad Vorbis header";
        case OV_EVERSION: return "unknown Vorbis version";
        case OV_EREAD: return "read error";
        case OV_EFAULT: return "decoder fault";
        case OV_EBADLINK: return "damaged Ogg stream";
        default: return "not an Ogg Vorbis file";
    }
}

}  // namespace

struct VorbisReader::File {
    OggVorbis_File vf{};
    bool open = false;
};

VorbisReader::VorbisReader() : file_(new File()) {}

VorbisReader::~VorbisReader() {
    // A failed ov_fopen() leaves nothing to clear, so the flag is set only after it succeeds.
    if (file_->open) ov_clear(&file_->vf);
}

std::unique_ptr<CodecReader> VorbisReader::open(const std::string& path, std::string& error) {
    std::unique_ptr<VorbisReader> r(new VorbisReader());
    const int rc = ov_fopen(path.c_str(), &r->file_->vf);
    if (rc != 0) {
        error = vorbisError(rc);
        return nullptr;
    }
    r->file_->open = true;
    const vorbis_info* info = ov_info(&r->file_->vf, -1);
    if (!info) {
        error = "no Vorbis stream";
        return nullptr;
    }
    r->sampleRate_ = int(info->rate);
    r->channels_ = info->channels;
    const double total = ov_time_total(&r->file_->vf, -1);
    if (total > 0) r->statedSeconds_ = total;
    return r;
}

bool VorbisReader::decodeMore(std::vector<int16_t>& out, std::string& error) {
    const size_t start = out.size();
    out.resize(start + kChunkSamples);
    int section = 0;
    // 16-bit signed samples in the host's byte order.
    constexpr int kBigEndian = __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__ ? 1 : 0;
    const long got = ov_read(&file_->vf, reinterpret_cast<char*>(out.data() + start),
                             int(kChunkSamples * sizeof(int16_t)), kBigEndian, 2, 1, &section);
    // ov_read() counts bytes: 4096 of them keep 2048 new samples, or 1024 stereo frames. Zero and
    // the negative codes keep none.
    out.resize(start + (got > 0 ? size_t(got) / sizeof(int16_t) : 0));
    if (got > 0) {
        const vorbis_info* info = ov_info(&file_->vf, section);
        if (info && (int(info->rate) != sampleRate_ || info->channels != channels_)) {
            // A chained stream whose next link has another format: what came
            // before plays, the rest is not read.
            out.resize(start);
            readError_ = "the format changes mid-stream";
            ended_ = true;
            return true;
        }
        decodedFrames_ += size_t(got) / sizeof(int16_t) / size_t(channels_);
        return true;
    }
    // A hole is a gap in the data that decoding can go on from, so it is counted and the next call
    // continues.
    if (got == OV_HOLE) {
        ++damaged_;
        return true;
    }
    ended_ = true;
    if (got == 0) return true;
    // An error before the first frame fails the file. After that it only ends the stream and is
    // kept in readError_, so the sound already decoded still plays.
    if (decodedFrames_ == 0) {
        error = vorbisError(int(got));
        return false;
    }
    readError_ = vorbisError(int(got));
    return true;
}

}  // namespace stage
