#pragma once
// The audio engine: sound effects with ids and one background-music track,
// each with its own volume, on SDL's audio device through SDL2_mixer. Every
// sound file (.mp3, .m4a, .wav, .ogg) is decoded into PCM at the mixer's
// format and kept by bare file name: a preloaded file until it is unloaded,
// others within a budget of decoded bytes, the least recently played going
// first (never one still playing).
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
#include <memory>
#include <string>
#include <vector>

namespace stage {

class AudioBackend;
class PcmCache;
class DecodeFailures;
class PcmBuffer;
class MusicDecodeJob;

// One call made on the engine, kept so that tests can check which sounds the
// game started (and stopped) without listening to the output.
struct AudioCall {
    enum class Kind {
        PlayEffect,
        StopEffect,
        PauseEffect,
        ResumeEffect,
        StopAllEffects,
        PauseAllEffects,
        ResumeAllEffects,
        PreloadEffect,
        UnloadEffect,
        SetEffectsVolume,
        PlayMusic,
        StopMusic,
        PauseMusic,
        ResumeMusic,
        RewindMusic,
        PreloadMusic,
        SetMusicVolume,
    };
    Kind kind;
    std::string file;    // bare file name, for the calls that take one
    bool loop = false;   // PlayEffect, PlayMusic; StopMusic: releaseData
    unsigned id = 0;     // PlayEffect (the id returned), Stop/Pause/ResumeEffect
    float volume = 0.f;  // SetEffectsVolume, SetMusicVolume (as clamped)
};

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
    // Hold the mixing thread between the two calls (nestable), so that a test
    // knows the exact frame at which a change takes effect: every call made
    // while held applies at framesMixed() as read while held.
    void lockMixer();
    void unlockMixer();
    // While `sink` is set, every mixed buffer is appended to it exactly as
    // it goes to the device, so tests can read back what was really mixed.
    // Set and clear it while holding the mixer; the first sample then
    // belongs to frame framesMixed() as read at that moment.
    void setMixSink(std::vector<int16_t>* sink);
    // Lets the mixer run only until framesMixed() reaches `frame` (it stops
    // at the end of the buffer that gets there); the device then plays
    // silence that is neither counted nor handed to the sink until the hold
    // is moved or released. A test that holds the mixer between its steps
    // knows how far the sound has got however slowly the test itself runs.
    void holdMixAt(uint64_t frame);
    void releaseMixHold();
    // Music decodes on a thread of its own and is heard from the first buffer
    // mixed after its decode is done. While held, a decode that ends waits
    // before handing its track over, so that a test can start, pause or stop
    // a track whose decode is still running.
    static void holdMusicDecodes();
    static void releaseMusicDecodes();
    // Blocks until the music track's decode is done (at once when none
    // runs), so that a test knows the buffer the track starts in. Never call
    // it while decodes are held.
    void waitForMusicDecode() const;
    // Mixer output format: sample frames per second and channels (interleaved
    // signed 16-bit samples).
    int sampleRate() const;
    int channels() const;

    // The most recent calls, oldest first (up to historyLimit()).
    const std::vector<AudioCall>& history() const { return history_; }
    void clearHistory() { history_.clear(); }
    static constexpr size_t historyLimit() { return 4096; }
    // Bare file names of the effects started, in order, and how many times one was.
    std::vector<std::string> effectsStarted() const;
    int effectStartCount(const std::string& file) const;
    // Bare file name of the last music track started ("" if none).
    std::string lastMusicStarted() const;

    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

private:
    AudioEngine();
    ~AudioEngine();

    // The file's PCM from the cache, decoded on a miss; preloaded files stay
    // cached until unloaded.
    std::shared_ptr<const PcmBuffer> loadEffect(const std::string& file, bool preload);
    std::shared_ptr<const PcmBuffer> decodeFile(const std::string& file);
    // Makes `file` the music track, its decode started in the background.
    void loadMusic(const std::string& file);
    // Takes over the track once its background decode is done.
    void settleMusic();
    void dropMusic();
    int channelOf(unsigned id) const;
    void record(AudioCall call);

    std::unique_ptr<AudioBackend> backend_;
    std::unique_ptr<PcmCache> cache_;
    std::unique_ptr<DecodeFailures> failures_;
    // effect id playing on each mixer channel (0 when none)
    std::vector<unsigned> channelIds_;

    float effectsVolume_ = 1.f;
    float musicVolume_ = 1.f;

    std::string musicFile_;
    std::shared_ptr<const PcmBuffer> music_;
    // The decode of musicFile_ while music_ is not there yet.
    std::unique_ptr<MusicDecodeJob> musicJob_;
    std::string musicPath_;
    bool musicLoop_ = false;
    enum class MusicState { Stopped, Playing, Paused };
    MusicState musicState_ = MusicState::Stopped;
    // Rewound while paused: the next resume starts the track from its beginning.
    bool musicRestartOnResume_ = false;

    std::vector<AudioCall> history_;
};

}  // namespace stage
