/*
 * Loads a whole WAV file in open(), converts it to 16-bit samples in the host's byte order, and
 * hands them out in pieces through decodeMore(). File and conversion errors all come out of
 * open().
 */
#include "audio/WavReader.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace stage {

namespace {

constexpr size_t kChunkSamples = 1 << 16;

}  // namespace

std::unique_ptr<CodecReader> WavReader::open(const std::string& path, std::string& error) {
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &data, &length)) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<WavReader> r(new WavReader());
    r->sampleRate_ = spec.freq;
    r->channels_ = spec.channels;
    SDL_AudioCVT cvt{};
    const int built = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, spec.channels,
                                        spec.freq);
    if (built < 0) {
        error = SDL_GetError();
        SDL_FreeWAV(data);
        return nullptr;
    }
    // SDL converts in place, so the buffer needs room for the samples to widen: 1000 bytes with a
    // len_mult of 2 get 2000.
    std::vector<Uint8> bytes(size_t(length) * size_t(std::max(cvt.len_mult, 1)));
    std::memcpy(bytes.data(), data, length);
    SDL_FreeWAV(data);
    size_t converted = length;
    if (built > 0) {
        cvt.buf = bytes.data();
        cvt.len = int(length);
        if (SDL_ConvertAudio(&cvt) != 0) {
            error = SDL_GetError();
            return nullptr;
        }
        converted = size_t(cvt.len_cvt);
    }
    r->samples_.resize(converted / sizeof(int16_t));
    std::memcpy(r->samples_.data(), bytes.data(), r->samples_.size() * sizeof(int16_t));
    return r;
}

bool WavReader::decodeMore(std::vector<int16_t>& out, std::string&) {
    // The last piece takes what is left: 100000 samples come out as 65536 and then 34464.
    const size_t give = std::min(kChunkSamples, samples_.size() - next_);
    out.insert(out.end(), samples_.begin() + std::ptrdiff_t(next_), samples_.begin() + std::ptrdiff_t(next_ + give));
    next_ += give;
    if (next_ == samples_.size()) {
        ended_ = true;
        // The swap gives back the memory, which clear() would keep. With next_ at 0 as well, a
        // further call appends nothing.
        std::vector<int16_t>().swap(samples_);
        next_ = 0;
    }
    return true;
}

}  // namespace stage
