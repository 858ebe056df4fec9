#pragma once
// Plays PCM on SDL's audio device through SDL2_mixer. Effects take any free
// channel but channel 0, and more channels are allocated when every one is
// busy, so overlapping effects never cut each other off. The streamed music
// goes into each buffer from SDL_mixer's music hook, before the channels.

#include <atomic>
#include <map>
#include <memory>

#include "audio/AudioBackend.h"

struct Mix_Chunk;

namespace stage {

class SdlMixerBackend : public AudioBackend {
public:
    // Opens the device at this format; null (after one log line saying why)
    // when SDL's audio or the device cannot be opened.
    static std::unique_ptr<SdlMixerBackend> open(int sampleRate, int channels);
    ~SdlMixerBackend() override;

    bool hasDevice() const override { return true; }
    int sampleRate() const override { return sampleRate_; }
    int channels() const override { return channels_; }
    uint64_t framesMixed() const override { return framesMixed_.load(std::memory_order_acquire); }

    int playEffect(const std::shared_ptr<const PcmBuffer>& pcm, bool loop) override;
    int playEffect(const std::shared_ptr<DecodedSound>& decoding, bool loop) override;
    void stopChannel(int channel) override;
    void pauseChannel(int channel) override;
    void resumeChannel(int channel) override;
    bool isChannelActive(int channel) const override;
    bool isChannelPaused(int channel) const override;
    void setEffectsVolume(float volume) override;

    void startMusic(const std::shared_ptr<MusicStream>& stream) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicActive() const override;
    void setMusicVolume(float volume) override;

    bool isPlaying(const PcmBuffer* pcm) const override;
    void release(const PcmBuffer* pcm) override;

    void close() override;
    void lockMixer() override;
    void unlockMixer() override;
    void setMixSink(std::vector<int16_t>* sink) override { mixSink_ = sink; }
    void holdMixAt(uint64_t frame) override;

private:
    SdlMixerBackend(int sampleRate, int channels, int frameBytes);
    Mix_Chunk* chunkFor(const std::shared_ptr<const PcmBuffer>& pcm);
    bool isEffectChannel(int channel) const { return channel > kMusicChannel && channel < channelCount_; }
    bool growChannels();
    static void countMixed(void* self, unsigned char* stream, int len);
    // Runs on the mixing thread before each buffer's channels are mixed.
    static void beforeEachBuffer(void* self, unsigned char* stream, int len);
    // Runs on the mixing thread: effects whose decodes are done take over
    // their channels from the silence that held them.
    void startDecodedEffects();
    // With the mixer held: frees the chunks made on the mixing thread that
    // nothing plays any more (and, with `pcm`, every one made for it).
    void freeLateChunks(const PcmBuffer* pcm);
    int playOnFreeChannel(Mix_Chunk* chunk, int loops);
    // Runs on the mixing thread: the music's frames go into the buffer
    // first, the effect channels are mixed over them.
    void mixMusic(unsigned char* stream, int len);

    struct Entry {
        std::shared_ptr<const PcmBuffer> pcm;
        Mix_Chunk* chunk;
    };
    // Channel 0 is kept from the effects (the music once played on it).
    static constexpr int kMusicChannel = 0;

    int sampleRate_;
    int channels_;
    int frameBytes_;
    int channelCount_ = 0;
    int effectsVolume_;  // SDL_mixer's 0..128
    bool open_ = true;
    uint32_t deviceId_ = 0;  // SDL's id of the device SDL_mixer opened (0: unknown)
    std::map<const PcmBuffer*, Entry> chunks_;
    std::atomic<uint64_t> framesMixed_{0};
    std::vector<int16_t>* mixSink_ = nullptr;  // written on the mixing thread only
    std::atomic<uint64_t> holdAt_{kNoHold};      // set with the mixer held, read while mixing
    // The streamed track and its state; touched with the mixer held.
    std::shared_ptr<MusicStream> music_;
    bool musicPaused_ = false;
    bool musicDone_ = false;  // played to its end
    int musicVolume_;         // SDL_mixer's 0..128
    std::vector<int16_t> musicScratch_;
    // Effects played while their decodes ran, by channel: the channel loops
    // `silence_` until the decode is done. Touched with the mixer held.
    struct PendingEffect {
        std::shared_ptr<DecodedSound> decoding;
        bool loop;
    };
    std::map<int, PendingEffect> pending_;
    std::vector<int16_t> silenceSamples_;
    Mix_Chunk* silence_ = nullptr;
    // Chunks the mixing thread made for those effects; with the mixer held.
    std::vector<Entry> lateChunks_;
};

}  // namespace stage
