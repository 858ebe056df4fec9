#include "audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "audio/AlsaErrorLog.h"
#include "audio/DecodedSound.h"
#include "audio/MusicStream.h"
#include "audio/PcmBuffer.h"
#include "stage/base/Log.h"

namespace stage {

namespace {

const char* const kTag = "AUDIO";

// Effects channels to start with: a looping machine sound, a voice line, a
// click and the completion cue overlap in the game; 32 leaves ample room.
constexpr int kInitialChannels = 33;
constexpr int kChannelStep = 16;
constexpr int kMaxChannels = 257;
// Frames per device buffer: about 23 ms at 44.1 kHz, short enough that a
// tap's click is heard at once.
constexpr int kDeviceBufferFrames = 1024;

int mixerVolume(float volume) { return int(std::lround(volume * MIX_MAX_VOLUME)); }

// An effect that finds every channel busy is dropped. Under a burst of taps
// that can be many a second: the first drop of each second is logged, with
// how many went unlogged since the line before.
void logDroppedEffect(const std::string& name) {
    using Clock = std::chrono::steady_clock;
    static Clock::time_point lastLine;
    static bool logged = false;
    static int unlogged = 0;
    const Clock::time_point now = Clock::now();
    if (logged && now - lastLine < std::chrono::seconds(1)) {
        ++unlogged;
        return;
    }
    if (unlogged > 0) {
        STAGE_LOGW(kTag, "no free channel for \"%s\" (and %d more dropped since the last line)", name.c_str(),
                   unlogged);
    } else {
        STAGE_LOGW(kTag, "no free channel for \"%s\"", name.c_str());
    }
    logged = true;
    lastLine = now;
    unlogged = 0;
}

}  // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::open(int sampleRate, int channels) {
    AlsaErrorLog::routeToLog();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        STAGE_LOGW(kTag, "no audio device (%s): sounds will be silent", SDL_GetError());
        return nullptr;
    }
    // No format changes allowed: SDL converts for the hardware, and every PCM
    // is decoded once at exactly this format.
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, channels, kDeviceBufferFrames, nullptr, 0) != 0) {
        STAGE_LOGW(kTag, "cannot open the audio device (%s): sounds will be silent", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int rate = 0, outChannels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &outChannels);
    std::unique_ptr<SdlMixerBackend> backend(new SdlMixerBackend(rate, outChannels, outChannels * 2));
    STAGE_LOGI(kTag, "audio device open on driver %s: %d Hz, %d channels",
               SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?", rate, outChannels);
    return backend;
}

SdlMixerBackend::SdlMixerBackend(int sampleRate, int channels, int frameBytes)
    : sampleRate_(sampleRate),
      channels_(channels),
      frameBytes_(frameBytes),
      effectsVolume_(MIX_MAX_VOLUME),
      musicVolume_(MIX_MAX_VOLUME) {
    channelCount_ = Mix_AllocateChannels(kInitialChannels);
    Mix_ReserveChannels(1);  // channel 0 never goes to an effect
    Mix_Volume(-1, MIX_MAX_VOLUME);
    silenceSamples_.assign(size_t(kDeviceBufferFrames) * size_t(channels), 0);
    musicScratch_.resize(size_t(kDeviceBufferFrames) * size_t(channels));
    silence_ = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(silenceSamples_.data()),
                                 Uint32(silenceSamples_.size() * sizeof(int16_t)));
    Mix_SetPostMix(&SdlMixerBackend::countMixed, this);
    Mix_HookMusic(&SdlMixerBackend::beforeEachBuffer, this);
    // SDL_mixer does not say which device id it opened; it is the one device
    // now open for output.
    for (SDL_AudioDeviceID id = 1; id <= 64; ++id) {
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) deviceId_ = id;
    }
}

SdlMixerBackend::~SdlMixerBackend() { close(); }

void SdlMixerBackend::close() {
    if (!open_) return;
    open_ = false;
    lockMixer();
    music_.reset();
    pending_.clear();
    unlockMixer();
    Mix_HaltChannel(-1);
    for (auto& entry : chunks_) Mix_FreeChunk(entry.second.chunk);
    chunks_.clear();
    for (auto& entry : lateChunks_) Mix_FreeChunk(entry.chunk);
    lateChunks_.clear();
    if (silence_) Mix_FreeChunk(silence_);
    silence_ = nullptr;
    // The count goes on until the mixing thread has stopped, so that it
    // matches what reached the device; only then is the hook taken away.
    Mix_CloseAudio();
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HookMusic(nullptr, nullptr);
    deviceId_ = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerBackend::countMixed(void* self, unsigned char* stream, int len) {
    auto* backend = static_cast<SdlMixerBackend*>(self);
    if (backend->mixSink_) {
        const int16_t* samples = reinterpret_cast<const int16_t*>(stream);
        backend->mixSink_->insert(backend->mixSink_->end(), samples, samples + len / 2);
    }
    uint64_t mixed = backend->framesMixed_.fetch_add(uint64_t(len / backend->frameBytes_), std::memory_order_release) +
                     uint64_t(len / backend->frameBytes_);
    // Pausing the device here (its lock is ours already) means SDL plays
    // silence from the next buffer on without calling the mixer at all.
    if (mixed >= backend->holdAt_.load(std::memory_order_acquire) && backend->deviceId_)
        SDL_PauseAudioDevice(backend->deviceId_, 1);
}

void SdlMixerBackend::beforeEachBuffer(void* self, unsigned char* stream, int len) {
    auto* backend = static_cast<SdlMixerBackend*>(self);
    // Never waited for here (outside tests): the game's thread takes this
    // lock to play any sound.
    backend->startDecodedEffects();
    backend->mixMusic(stream, len);
}

void SdlMixerBackend::mixMusic(unsigned char* stream, int len) {
    if (!music_ || musicPaused_ || musicDone_) return;
    const size_t frames = size_t(len / frameBytes_);
    if (musicScratch_.size() < frames * size_t(channels_)) musicScratch_.resize(frames * size_t(channels_));
    const size_t got = music_->read(musicScratch_.data(), frames);
    // The buffer is silence so far: at full volume the track's samples go
    // in as they are, as a channel's would.
    if (got > 0)
        SDL_MixAudioFormat(stream, reinterpret_cast<const Uint8*>(musicScratch_.data()), AUDIO_S16SYS,
                           Uint32(got) * Uint32(frameBytes_), musicVolume_);
    if (got < frames && music_->finished()) musicDone_ = true;
}

void SdlMixerBackend::startDecodedEffects() {
    for (auto it = pending_.begin(); it != pending_.end();) {
        const int channel = it->first;
        // Stopped, or taken by another sound since: nothing to start.
        if (!Mix_Playing(channel) || Mix_GetChunk(channel) != silence_) {
            it = pending_.erase(it);
            continue;
        }
        if (!it->second.decoding->done()) {
            ++it;
            continue;
        }
        std::shared_ptr<const PcmBuffer> pcm = it->second.decoding->pcm();
        const bool loop = it->second.loop;
        it = pending_.erase(it);
        Mix_Chunk* chunk = nullptr;
        if (pcm && pcm->byteSize() > 0 && pcm->sampleRate() == sampleRate_ && pcm->channels() == channels_) {
            auto* bytes = reinterpret_cast<Uint8*>(const_cast<int16_t*>(pcm->samples().data()));
            chunk = Mix_QuickLoad_RAW(bytes, Uint32(pcm->byteSize()));
        }
        if (!chunk) {
            Mix_HaltChannel(channel);  // the decode failed (and said so)
            continue;
        }
        lateChunks_.push_back(Entry{pcm, chunk});
        // A pause made while it decoded holds from its first frame on: the
        // channels are mixed after this hook, so no sample escapes.
        const bool paused = Mix_Paused(channel) != 0;
        Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
        if (paused) Mix_Pause(channel);
    }
}

void SdlMixerBackend::freeLateChunks(const PcmBuffer* pcm) {
    for (auto it = lateChunks_.begin(); it != lateChunks_.end();) {
        bool playing = false;
        if (it->pcm.get() != pcm) {
            for (int ch = kMusicChannel + 1; ch < channelCount_ && !playing; ++ch)
                playing = Mix_Playing(ch) && Mix_GetChunk(ch) == it->chunk;
        }
        if (playing) {
            ++it;
            continue;
        }
        Mix_FreeChunk(it->chunk);  // halts a channel still playing it
        it = lateChunks_.erase(it);
    }
}

void SdlMixerBackend::holdMixAt(uint64_t frame) {
    if (!deviceId_) return;
    lockMixer();
    holdAt_.store(frame, std::memory_order_release);
    SDL_PauseAudioDevice(deviceId_, framesMixed_.load(std::memory_order_acquire) >= frame ? 1 : 0);
    unlockMixer();
}

Mix_Chunk* SdlMixerBackend::chunkFor(const std::shared_ptr<const PcmBuffer>& pcm) {
    auto it = chunks_.find(pcm.get());
    if (it != chunks_.end()) return it->second.chunk;
    if (pcm->byteSize() == 0 || pcm->sampleRate() != sampleRate_ || pcm->channels() != channels_) return nullptr;
    // The chunk plays straight from the PCM's samples (no copy); the entry
    // keeps them alive for as long as the chunk exists. SDL_mixer only reads.
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<int16_t*>(pcm->samples().data()));
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(bytes, Uint32(pcm->byteSize()));
    if (!chunk) return nullptr;
    chunks_.emplace(pcm.get(), Entry{pcm, chunk});
    return chunk;
}

bool SdlMixerBackend::growChannels() {
    if (channelCount_ >= kMaxChannels) return false;
    int before = channelCount_;
    channelCount_ = Mix_AllocateChannels(std::min(channelCount_ + kChannelStep, kMaxChannels));
    for (int ch = before; ch < channelCount_; ++ch) Mix_Volume(ch, effectsVolume_);
    return channelCount_ > before;
}

int SdlMixerBackend::playEffect(const std::shared_ptr<const PcmBuffer>& pcm, bool loop) {
    if (!pcm || !open_) return -1;
    Mix_Chunk* chunk = chunkFor(pcm);
    if (!chunk) {
        STAGE_LOGE(kTag, "cannot play \"%s\": %s", pcm->name().c_str(), Mix_GetError());
        return -1;
    }
    int channel = playOnFreeChannel(chunk, loop ? -1 : 0);
    if (channel < 0) logDroppedEffect(pcm->name());
    return channel;
}

int SdlMixerBackend::playOnFreeChannel(Mix_Chunk* chunk, int loops) {
    lockMixer();
    freeLateChunks(nullptr);
    int channel = Mix_PlayChannel(-1, chunk, loops);
    while (channel < 0 && growChannels()) channel = Mix_PlayChannel(-1, chunk, loops);
    unlockMixer();
    return channel;
}

int SdlMixerBackend::playEffect(const std::shared_ptr<DecodedSound>& decoding, bool loop) {
    if (!decoding || !open_ || !silence_) return -1;
    lockMixer();
    // The channel loops silence until the mixing thread swaps the sound in.
    int channel = playOnFreeChannel(silence_, -1);
    if (channel >= 0) pending_[channel] = PendingEffect{decoding, loop};
    unlockMixer();
    if (channel < 0) logDroppedEffect(decoding->name());
    return channel;
}

void SdlMixerBackend::stopChannel(int channel) {
    if (isEffectChannel(channel)) Mix_HaltChannel(channel);
}

void SdlMixerBackend::pauseChannel(int channel) {
    if (isEffectChannel(channel)) Mix_Pause(channel);
}

void SdlMixerBackend::resumeChannel(int channel) {
    if (isEffectChannel(channel)) Mix_Resume(channel);
}

bool SdlMixerBackend::isChannelActive(int channel) const {
    return isEffectChannel(channel) && Mix_Playing(channel) != 0;
}

bool SdlMixerBackend::isChannelPaused(int channel) const {
    return isChannelActive(channel) && Mix_Paused(channel) != 0;
}

void SdlMixerBackend::setEffectsVolume(float volume) {
    effectsVolume_ = mixerVolume(volume);
    for (int ch = kMusicChannel + 1; ch < channelCount_; ++ch) Mix_Volume(ch, effectsVolume_);
}

void SdlMixerBackend::startMusic(const std::shared_ptr<MusicStream>& stream) {
    lockMixer();
    music_ = stream;
    musicPaused_ = false;
    musicDone_ = false;
    unlockMixer();
}

void SdlMixerBackend::stopMusic() {
    lockMixer();
    music_.reset();
    musicPaused_ = false;
    unlockMixer();
}

void SdlMixerBackend::pauseMusic() {
    lockMixer();
    musicPaused_ = true;
    unlockMixer();
}

void SdlMixerBackend::resumeMusic() {
    lockMixer();
    musicPaused_ = false;
    unlockMixer();
}

bool SdlMixerBackend::isMusicActive() const {
    // Held, so that a track the mixer is finishing reads one way throughout.
    auto* self = const_cast<SdlMixerBackend*>(this);
    self->lockMixer();
    bool active = music_ && !musicDone_ && !music_->finished();
    self->unlockMixer();
    return active;
}

void SdlMixerBackend::setMusicVolume(float volume) {
    lockMixer();
    musicVolume_ = mixerVolume(volume);
    unlockMixer();
}

void SdlMixerBackend::lockMixer() {
    if (deviceId_) SDL_LockAudioDevice(deviceId_);
}

void SdlMixerBackend::unlockMixer() {
    if (deviceId_) SDL_UnlockAudioDevice(deviceId_);
}

bool SdlMixerBackend::isPlaying(const PcmBuffer* pcm) const {
    auto* self = const_cast<SdlMixerBackend*>(this);
    std::vector<Mix_Chunk*> chunks;
    auto it = chunks_.find(pcm);
    if (it != chunks_.end()) chunks.push_back(it->second.chunk);
    self->lockMixer();
    for (const Entry& late : lateChunks_) {
        if (late.pcm.get() == pcm) chunks.push_back(late.chunk);
    }
    bool playing = false;
    for (int ch = kMusicChannel + 1; ch < channelCount_ && !playing; ++ch) {
        if (!Mix_Playing(ch)) continue;
        playing = std::find(chunks.begin(), chunks.end(), Mix_GetChunk(ch)) != chunks.end();
    }
    self->unlockMixer();
    return playing;
}

void SdlMixerBackend::release(const PcmBuffer* pcm) {
    lockMixer();
    freeLateChunks(pcm);
    unlockMixer();
    auto it = chunks_.find(pcm);
    if (it == chunks_.end()) return;
    Mix_FreeChunk(it->second.chunk);  // halts every channel still playing it
    chunks_.erase(it);
}

}  // namespace stage
