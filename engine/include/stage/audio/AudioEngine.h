#pragma once
// The audio engine: sound effects with ids and one background-music track,
// each with its own volume, on SDL's audio device through SDL2_mixer. Every
// effect's file (.mp3, .m4a, .wav, .ogg) is decoded into PCM at the mixer's
// format and kept by bare file name: a preloaded file until it is unloaded,
// others within a budget of decoded bytes, the least recently played going
// first (never one still playing). The music track is streamed: decoded a
// chunk at a time ahead of the mixer, never held whole.
//
// warmEffects() decodes the sounds a screen is about to play on a worker
// thread, so that their first play costs the game's thread nothing. An
// effect played while its decode still runs starts in the first buffer
// mixed after the decode is done, once; its id acts on it meanwhile.
//
// Files are named by bare file name and found through FileUtils. A missing or
// undecodable file logs one line naming it and is otherwise ignored: the
// effect id returned for it refers to nothing. It is not tried again (nor
// logged again) until its file changes. With no audio device at all
// (SDL's dummy driver, or a device that fails to open) every call still works
// and is logged; nothing is heard (an effect played once is over at once, a
// loop and the music last until stopped). SDL_AUDIODRIVER picks the device:
// "dummy" for silent runs, "disk" (with SDL_DISKAUDIOFILE and
// SDL_DISKAUDIODELAY=0) to capture the mix to a file.
//
// Single-threaded: call it from the game's thread only. Mixing itself runs on
// SDL's audio thread.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "stage/audio/AudioCall.h"

namespace stage {

class AudioBackend;
class PcmCache;
class DecodeFailures;
class PcmBuffer;
class MusicStreamJob;
class SoundDecodeQueue;
class DecodedSound;

namespace testing {
class AudioEngineProbe;
}

class AudioEngine {
public:
    // The one engine; opens the audio device on first use.
    static AudioEngine* getInstance();
    // Stops every sound, closes the device and drops every decoded file. The
    // next getInstance() opens a fresh engine (effect ids keep counting up).
    // Returns the sample frames the device mixed in its life (0 with none).
    static uint64_t end();

    // --- Effects -----------------------------------------------------------
    // Starts an effect, once or looping until stopped. Returns an id that is
    // never returned again in this process, also when the file is missing or
    // the effects volume is 0 (then nothing is heard). Never returns 0.
    unsigned playEffect(const std::string& file, bool loop = false);
    // Act on one effect; an id that has finished, was stopped or never played
    // anything is ignored.
    void stopEffect(unsigned id);
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    // 0.0 (silent) .. 1.0 (full), clamped; applies to playing and future effects.
    void setEffectsVolume(float volume);
    float getEffectsVolume() const;
    // Decodes a file into the cache ahead of its first play / drops it (any
    // effect still playing it is stopped).
    void preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);
    // Decodes these effects in the background, in this order, ahead of their
    // first play; replaces the list given before (a decode still queued for
    // a file no longer listed is dropped). A decoded effect is kept only if
    // it fits the effects budget beside the sounds playing, preloaded or
    // listed: one that does not is decoded when it is played, as before. A
    // missing or undecodable file logs its one line now.
    void warmEffects(const std::vector<std::string>& files);

    // What decoding effects has cost so far: how many were decoded on the
    // game's thread (at their first play, or a preload), and how long that
    // took in all and at worst; how many were decoded ahead and kept, how
    // many of those the budget could not hold, and how many were played
    // while their decode still ran.
    struct EffectDecodeStats {
        unsigned onGameThread = 0;
        double gameThreadMs = 0.0;
        double worstGameThreadMs = 0.0;
        unsigned warmed = 0;
        unsigned warmedNotKept = 0;
        unsigned playedWhileDecoding = 0;
    };
    const EffectDecodeStats& effectDecodeStats() const { return decodeStats_; }

    // --- Background music (one track) -------------------------------------
    // Starts the track from its beginning, replacing any other.
    void playBackgroundMusic(const std::string& file, bool loop = false);
    // Stops the track; with releaseData its decoded data is dropped too and
    // the track must be played (or preloaded) again.
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    // Continues a paused track where it was paused; nothing otherwise.
    void resumeBackgroundMusic();
    // Starts the track again from its beginning, keeping it paused if it was.
    void rewindBackgroundMusic();
    // True while a track is loaded (preloaded or played, not released).
    bool willPlayBackgroundMusic() const;
    // True while the track is sounding (started, not paused, not finished).
    bool isBackgroundMusicPlaying() const;
    void preloadBackgroundMusic(const std::string& file);
    // 0.0 (silent) .. 1.0 (full), clamped.
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const;

    // --- Inspection --------------------------------------------------------
    // True while the effect with this id is still playing or paused.
    bool isEffectActive(unsigned id) const;
    bool isEffectPaused(unsigned id) const;
    // True when a real device was opened (false with no device).
    bool hasDevice() const;
    // Sample frames mixed on the device since it was opened: tests count
    // frames rather than wall time. Stays 0 with no device.
    uint64_t framesMixed() const;
    // Mixer output format: sample frames per second and channels (interleaved
    // signed 16-bit samples).
    int sampleRate() const;
    int channels() const;

    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

private:
    // Tests reach the mixer hold, the mix sink, the decode holds and the call
    // history through it.
    friend class testing::AudioEngineProbe;
    AudioEngine();
    ~AudioEngine();
    static constexpr size_t historyLimit() { return 4096; }

    // The file's PCM from the cache, decoded on a miss; preloaded files stay
    // cached until unloaded.
    std::shared_ptr<const PcmBuffer> loadEffect(const std::string& file, bool preload);
    std::shared_ptr<const PcmBuffer> decodeFile(const std::string& file);
    // Caches a decoded effect that is about to play, letting the sounds
    // heard longest ago go over the budget.
    void keepDecoded(const std::string& file, const std::shared_ptr<const PcmBuffer>& pcm, bool preload);
    // Takes the background decodes that are done into the cache.
    void collectWarmed();
    // A background decode of `file` that is queued is dropped and one that
    // runs is waited for, so that the caller can decode or drop it itself.
    void settleWarming(const std::string& file);
    // Queues the background decode of `file` unless it is cached, decoding
    // or known to fail; a missing file logs its one line here.
    void requestWarm(const std::string& file);
    // Decoded ahead, listed by the last warmEffects() and not played since.
    bool isListedUnheard(const std::string& file) const;
    // Queues again the listed sounds that did not fit, as far as the room
    // left beside the sounds kept allows.
    void retryUnfit();
    // Bytes of the budget not held by sounds playing, preloaded, or listed
    // and not heard yet: what sounds decoded ahead can still have.
    size_t warmRoom() const;
    // Makes `file` the music track, its stream started in the background.
    void loadMusic(const std::string& file, bool loop);
    // Lets go of a track whose decode failed.
    void settleMusic();
    void dropMusic();
    int channelOf(unsigned id) const;
    void record(AudioCall call);

    std::unique_ptr<AudioBackend> backend_;
    std::unique_ptr<PcmCache> cache_;
    std::unique_ptr<DecodeFailures> failures_;
    // effect id playing on each mixer channel (0 when none)
    std::vector<unsigned> channelIds_;

    // Effects decoding in the background, by bare name.
    struct Warming {
        std::shared_ptr<DecodedSound> decode;
        std::string path;
        bool played = false;  // a channel waits for it: it is kept whatever the budget
        uint64_t order = 0;   // when it was asked for
    };
    std::unique_ptr<SoundDecodeQueue> warmer_;
    std::map<std::string, Warming> warming_;
    // The names of the last warmEffects() list, with their places in it.
    std::map<std::string, size_t> warmList_;
    // Sounds decoded ahead and not played since: while listed they hold
    // their room against the rest of the list.
    std::set<std::string> unheard_;
    // Listed sounds decoded ahead that did not fit, in list order: tried
    // again one at a time as listed sounds are played.
    struct Unfit {
        std::string file;
        size_t bytes;
    };
    std::vector<Unfit> unfit_;
    uint64_t warmOrder_ = 0;
    EffectDecodeStats decodeStats_;

    float effectsVolume_ = 1.f;
    float musicVolume_ = 1.f;

    std::string musicFile_;
    // The stream of musicFile_ (none when it failed or was released).
    std::unique_ptr<MusicStreamJob> musicJob_;
    std::string musicPath_;
    // Played since it was loaded: the next play starts it again.
    bool musicHeard_ = false;
    enum class MusicState { Stopped, Playing, Paused };
    MusicState musicState_ = MusicState::Stopped;

    std::vector<AudioCall> history_;
};

}  // namespace stage
