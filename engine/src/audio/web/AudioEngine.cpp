// The audio engine in the browser: the same interface, calls, ids, log lines
// and history as the desktop's, with the sound itself in Web Audio
// (stage_audio.js). The browser decodes each file asynchronously, once;
// warmEffects() starts the decodes of what a screen is about to play, and an
// effect played before its decode ends starts when it ends. Music is decoded
// whole and played from its buffer. There is no mixer of ours: the test hooks
// for the mixer and the decode threads do nothing here, and no frames are
// counted.
#include "stage/audio/AudioEngine.h"

#include "audio/AudioBackend.h"
#include "audio/AudioFormat.h"
#include "audio/DecodeFailures.h"
#include "audio/MusicStreamJob.h"
#include "audio/PcmCache.h"
#include "audio/SoundDecodeQueue.h"
#include "stage/base/Log.h"
#include "stage/platform/FileUtils.h"

extern "C" {
void stage_audio_warm(const char* path);
void stage_audio_unload(const char* path);
void stage_audio_play_effect(unsigned id, const char* path, int loop);
void stage_audio_stop_effect(unsigned id);
void stage_audio_pause_effect(unsigned id);
void stage_audio_resume_effect(unsigned id);
// The code below reads 0 as not active, 1 as playing and 2 as paused.
int stage_audio_effect_state(unsigned id);
void stage_audio_set_effects_volume(float volume);
void stage_audio_set_music_volume(float volume);
void stage_audio_play_music(const char* path, int loop);
void stage_audio_stop_music();
void stage_audio_pause_music();
void stage_audio_resume_music();
void stage_audio_rewind_music();
int stage_audio_music_playing();
}

namespace stage {

// Nothing of the desktop's decode and stream threads is made in the browser;
// AudioEngine holds them only by pointer, which stays empty here.
SoundDecodeQueue::~SoundDecodeQueue() = default;
MusicStreamJob::~MusicStreamJob() = default;

namespace {

const char* const kTag = "AUDIO";
using audioformat::clampVolume;
using audioformat::kChannels;
using audioformat::kSampleRate;

// Made by the first getInstance() and deleted by end(). A pointer kept across end() dangles, and
// the next getInstance() makes a new engine with an empty history.
AudioEngine* g_instance = nullptr;
// Kept outside the engine, so that ids go on counting after end() and a new engine does not start
// again at 1.
unsigned g_nextEffectId = 1;

// The file's full path for the browser; "" (with its one log line) when it
// is missing, or failed before and has not changed since.
std::string playablePath(DecodeFailures& failures, const std::string& file) {
    std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    // Asked before the test for an empty path, so a missing file that is already remembered
    // returns here without a second log line.
    if (failures.stillFailing(file, path)) return "";
    if (path.empty()) {
        STAGE_LOGE(kTag, "sound file \"%s\" not found", file.c_str());
        failures.remember(file, path);
    }
    return path;
}

// Starts a decode without playing anything. A file without a playable path is skipped, and
// playablePath() has then logged it or knew of it already.
void warm(DecodeFailures& failures, const std::string& file) {
    const std::string path = playablePath(failures, file);
    if (!path.empty()) stage_audio_warm(path.c_str());
}

}  // namespace

AudioEngine* AudioEngine::getInstance() {
    if (!g_instance) g_instance = new AudioEngine();
    return g_instance;
}

uint64_t AudioEngine::end() {
    if (!g_instance) return 0;
    // Everything is stopped while the engine still exists, because both calls write to its members
    // and its history.
    g_instance->stopAllEffects();
    g_instance->stopBackgroundMusic(true);
    delete g_instance;
    g_instance = nullptr;
    return 0;
}

AudioEngine::AudioEngine() : failures_(new DecodeFailures) {}

AudioEngine::~AudioEngine() { STAGE_LOGD(kTag, "audio engine ended"); }

void AudioEngine::record(AudioCall call) {
    // At the limit the oldest quarter goes in one erase rather than one entry per call: with a
    // limit of 1000, 250 entries go, and 250 calls, this one included, are added before the next
    // erase.
    if (history_.size() >= historyLimit()) history_.erase(history_.begin(), history_.begin() + historyLimit() / 4);
    history_.push_back(std::move(call));
}

// --- Effects ---------------------------------------------------------------

unsigned AudioEngine::playEffect(const std::string& file, bool loop) {
    // The id is taken before the file is looked up, so a missing file uses one up too. The caller
    // cannot tell from the id that nothing will be heard; only the log line says so.
    unsigned id = g_nextEffectId++;
    if (g_nextEffectId == 0) g_nextEffectId = 1;  // 0 is never an id
    const std::string path = playablePath(*failures_, file);
    const bool heard = !path.empty();
    if (heard) stage_audio_play_effect(id, path.c_str(), loop ? 1 : 0);
    STAGE_LOGD(kTag, "playEffect \"%s\"%s -> id %u%s", file.c_str(), loop ? " looping" : "", id,
               heard ? "" : " (silent)");
    record({AudioCall::Kind::PlayEffect, file, loop, id, 0.f});
    return id;
}

void AudioEngine::stopEffect(unsigned id) {
    // The id is passed on without a look at its state, and the call is logged and recorded even
    // when the effect has already ended.
    stage_audio_stop_effect(id);
    STAGE_LOGD(kTag, "stopEffect %u", id);
    record({AudioCall::Kind::StopEffect, "", false, id, 0.f});
}

void AudioEngine::pauseEffect(unsigned id) {
    stage_audio_pause_effect(id);
    STAGE_LOGD(kTag, "pauseEffect %u", id);
    record({AudioCall::Kind::PauseEffect, "", false, id, 0.f});
}

void AudioEngine::resumeEffect(unsigned id) {
    stage_audio_resume_effect(id);
    STAGE_LOGD(kTag, "resumeEffect %u", id);
    record({AudioCall::Kind::ResumeEffect, "", false, id, 0.f});
}

void AudioEngine::stopAllEffects() {
    // No list of live effects is kept on this side, so the ids are walked and the browser says
    // which are active. With g_nextEffectId at 4, ids 1, 2 and 3 are asked.
    for (unsigned id = 1; id < g_nextEffectId; ++id)
        if (stage_audio_effect_state(id) != 0) stage_audio_stop_effect(id);
    STAGE_LOGD(kTag, "stopAllEffects");
    record({AudioCall::Kind::StopAllEffects, "", false, 0, 0.f});
}

void AudioEngine::pauseAllEffects() {
    // Only playing effects are paused; those already paused and those that ended are left alone.
    for (unsigned id = 1; id < g_nextEffectId; ++id)
        if (stage_audio_effect_state(id) == 1) stage_audio_pause_effect(id);
    STAGE_LOGD(kTag, "pauseAllEffects");
    record({AudioCall::Kind::PauseAllEffects, "", false, 0, 0.f});
}

void AudioEngine::resumeAllEffects() {
    // State 2 does not tell how an effect came to be paused, so one paused singly through
    // pauseEffect() resumes here as well.
    for (unsigned id = 1; id < g_nextEffectId; ++id)
        if (stage_audio_effect_state(id) == 2) stage_audio_resume_effect(id);
    STAGE_LOGD(kTag, "resumeAllEffects");
    record({AudioCall::Kind::ResumeAllEffects, "", false, 0, 0.f});
}

void AudioEngine::setEffectsVolume(float volume) {
    // The clamped value is the one stored, sent and recorded, so getEffectsVolume() can differ
    // from what the caller passed.
    effectsVolume_ = clampVolume(volume);
    stage_audio_set_effects_volume(effectsVolume_);
    STAGE_LOGD(kTag, "setEffectsVolume %.2f", effectsVolume_);
    record({AudioCall::Kind::SetEffectsVolume, "", false, 0, effectsVolume_});
}

float AudioEngine::getEffectsVolume() const { return effectsVolume_; }

// Starts the same decode as warmEffects() does for one file, but leaves a log line and a history
// entry, which warmEffects() does not.
void AudioEngine::preloadEffect(const std::string& file) {
    warm(*failures_, file);
    STAGE_LOGD(kTag, "preloadEffect \"%s\"", file.c_str());
    record({AudioCall::Kind::PreloadEffect, file, false, 0, 0.f});
}

void AudioEngine::unloadEffect(const std::string& file) {
    // Looked up directly and not through playablePath(), so unloading a missing file logs no error
    // and does not mark it as failed.
    const std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    if (!path.empty()) stage_audio_unload(path.c_str());
    STAGE_LOGD(kTag, "unloadEffect \"%s\"", file.c_str());
    record({AudioCall::Kind::UnloadEffect, file, false, 0, 0.f});
}

void AudioEngine::warmEffects(const std::vector<std::string>& files) {
    // The browser keeps what it decoded; a list only starts decodes.
    for (const std::string& file : files) warm(*failures_, file);
}

// --- Background music --------------------------------------------------------

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    // The name is kept even when the file cannot be played, so willPlayBackgroundMusic() then
    // returns true while the state is Stopped.
    musicFile_ = file;
    musicPath_ = playablePath(*failures_, file);
    if (!musicPath_.empty()) {
        stage_audio_play_music(musicPath_.c_str(), loop ? 1 : 0);
        musicState_ = MusicState::Playing;
    } else {
        musicState_ = MusicState::Stopped;
    }
    STAGE_LOGD(kTag, "playBackgroundMusic \"%s\"%s%s", file.c_str(), loop ? " looping" : "",
               musicState_ == MusicState::Playing ? "" : " (silent)");
    record({AudioCall::Kind::PlayMusic, file, loop, 0, 0.f});
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    stage_audio_stop_music();
    musicState_ = MusicState::Stopped;
    // Releasing clears the name, which makes willPlayBackgroundMusic() false. A plain stop keeps
    // it.
    if (releaseData) musicFile_.clear();
    STAGE_LOGD(kTag, "stopBackgroundMusic%s", releaseData ? " (released)" : "");
    record({AudioCall::Kind::StopMusic, "", releaseData, 0, 0.f});
}

void AudioEngine::pauseBackgroundMusic() {
    // Only a playing track can become paused, so a pause after a stop leaves the state at Stopped
    // and a later resume does not start anything. The call is recorded either way.
    if (musicState_ == MusicState::Playing) {
        stage_audio_pause_music();
        musicState_ = MusicState::Paused;
    }
    STAGE_LOGD(kTag, "pauseBackgroundMusic");
    record({AudioCall::Kind::PauseMusic, "", false, 0, 0.f});
}

void AudioEngine::resumeBackgroundMusic() {
    if (musicState_ == MusicState::Paused) {
        stage_audio_resume_music();
        musicState_ = MusicState::Playing;
    }
    STAGE_LOGD(kTag, "resumeBackgroundMusic");
    record({AudioCall::Kind::ResumeMusic, "", false, 0, 0.f});
}

void AudioEngine::rewindBackgroundMusic() {
    // A paused or stopped track is not rewound, though the request is still logged and recorded.
    if (musicState_ == MusicState::Playing) stage_audio_rewind_music();
    STAGE_LOGD(kTag, "rewindBackgroundMusic");
    record({AudioCall::Kind::RewindMusic, "", false, 0, 0.f});
}

bool AudioEngine::willPlayBackgroundMusic() const { return !musicFile_.empty(); }

bool AudioEngine::isBackgroundMusicPlaying() const {
    // Nothing here changes musicState_ when a track runs out, so the browser is asked as well. A
    // paused track gives false without asking.
    return musicState_ == MusicState::Playing && stage_audio_music_playing() != 0;
}

void AudioEngine::preloadBackgroundMusic(const std::string& file) {
    // Naming another file stops the current track before the new one is looked up, and that name
    // becomes the current one. Preloading the current file leaves it playing.
    if (file != musicFile_) {
        stage_audio_stop_music();
        musicState_ = MusicState::Stopped;
        musicFile_ = file;
    }
    warm(*failures_, file);
    STAGE_LOGD(kTag, "preloadBackgroundMusic \"%s\"", file.c_str());
    record({AudioCall::Kind::PreloadMusic, file, false, 0, 0.f});
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    // Clamped before it is stored, as the effects' volume is; the two volumes are kept and sent
    // separately.
    musicVolume_ = clampVolume(volume);
    stage_audio_set_music_volume(musicVolume_);
    STAGE_LOGD(kTag, "setBackgroundMusicVolume %.2f", musicVolume_);
    record({AudioCall::Kind::SetMusicVolume, "", false, 0, musicVolume_});
}

float AudioEngine::getBackgroundMusicVolume() const { return musicVolume_; }

// --- Inspection --------------------------------------------------------------

bool AudioEngine::isEffectActive(unsigned id) const { return stage_audio_effect_state(id) != 0; }
// A paused effect still counts as active, since isEffectActive() takes any state but 0.
bool AudioEngine::isEffectPaused(unsigned id) const { return stage_audio_effect_state(id) == 2; }
bool AudioEngine::hasDevice() const { return true; }
uint64_t AudioEngine::framesMixed() const { return 0; }
// The engine's fixed format, as is the channel count below; neither is asked of the browser.
int AudioEngine::sampleRate() const { return kSampleRate; }
int AudioEngine::channels() const { return kChannels; }

}  // namespace stage
