/*
 * Plays sound effects and one streamed music track through a backend, and records each request in
 * a bounded history. An effect comes from the PCM cache, from a decode on the calling thread, or
 * from a decode asked for ahead that runs on the queue. Finished queue decodes enter the cache
 * only when a later call collects them, so no worker touches the engine's maps. The cache budget,
 * the warm list and the set of unheard sounds together decide what is kept, evicted or tried
 * again. Music has a single job, and a failure of its stream is likewise noticed at the next music
 * call.
 */
#include "stage/audio/AudioEngine.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "audio/AudioBackend.h"
#include "audio/AudioDecoder.h"
#include "audio/AudioFormat.h"
#include "audio/DecodeFailures.h"
#include "audio/DecodedSound.h"
#include "audio/MusicStream.h"
#include "audio/MusicStreamJob.h"
#include "audio/NullAudioBackend.h"
#include "audio/PcmBuffer.h"
#include "audio/PcmCache.h"
#include "audio/SdlMixerBackend.h"
#include "audio/SoundDecodeQueue.h"
#include "stage/base/Log.h"
#include "stage/platform/FileUtils.h"

namespace stage {

namespace {

const char* const kTag = "AUDIO";

using audioformat::clampVolume;
using audioformat::kChannels;
using audioformat::kSampleRate;

// Made on first use and cleared by end(), so a getInstance() after end() builds a fresh engine
// with an empty cache and history.
AudioEngine* g_instance = nullptr;
// Process-wide so that ids stay unique across end() and a new engine.
unsigned g_nextEffectId = 1;

}  // namespace

AudioEngine* AudioEngine::getInstance() {
    if (!g_instance) g_instance = new AudioEngine();
    return g_instance;
}

uint64_t AudioEngine::end() {
    if (!g_instance) return 0;
    AudioEngine* engine = g_instance;
    g_instance = nullptr;
    const EffectDecodeStats& stats = engine->decodeStats_;
    STAGE_LOGI(kTag,
               "effects decoded: %u on the game thread (%.2f ms in all, %.2f ms at worst), %u ahead of their play "
               "(%u more not kept for the budget, %u played while decoding)",
               stats.onGameThread, stats.gameThreadMs, stats.worstGameThreadMs, stats.warmed, stats.warmedNotKept,
               stats.playedWhileDecoding);
    // The frame count is final only after close(), and the backend dies with the engine, so the
    // order is close, read, delete.
    engine->backend_->close();
    uint64_t frames = engine->backend_->framesMixed();
    delete engine;
    return frames;
}

AudioEngine::AudioEngine() : cache_(new PcmCache), failures_(new DecodeFailures) {
    backend_ = SdlMixerBackend::open(kSampleRate, kChannels);
    // The fallback means backend_ is set for the engine's whole life, which is why the other
    // methods use it without a null check.
    if (!backend_) backend_.reset(new NullAudioBackend(kSampleRate, kChannels));
    backend_->setEffectsVolume(effectsVolume_);
    backend_->setMusicVolume(musicVolume_);
}

AudioEngine::~AudioEngine() {
    // The backend goes first: it stops the mixer before the PCM it plays from
    // is freed.
    backend_.reset();
    cache_.reset();
    musicJob_.reset();
    warmer_.reset();
    STAGE_LOGD(kTag, "audio engine ended");
}

// Appends a call and keeps the history within its limit. With a limit of 1000, say, the call after
// the 1000th first erases 250 entries and leaves 751, so the shift happens once in 250 calls and
// not at each one.
void AudioEngine::record(AudioCall call) {
    if (history_.size() >= historyLimit()) {
        // Drop the oldest quarter at once so that recording stays cheap.
        history_.erase(history_.begin(), history_.begin() + historyLimit() / 4);
    }
    history_.push_back(std::move(call));
}

// Decodes on the calling thread, which waits until the whole file is done. Returns null for a
// missing or undecodable file and remembers the failure under both name and path, so repeated
// plays of a bad file cost a lookup and log nothing more.
std::shared_ptr<const PcmBuffer> AudioEngine::decodeFile(const std::string& file) {
    std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    // A file that failed is not decoded (nor logged) again until it changes.
    if (failures_->stillFailing(file, path)) return nullptr;
    if (path.empty()) {
        STAGE_LOGE(kTag, "sound file \"%s\" not found", file.c_str());
        failures_->remember(file, path);
        return nullptr;
    }
    std::string error;
    const auto started = std::chrono::steady_clock::now();
    auto pcm = AudioDecoder::decodeFile(path, file, backend_->sampleRate(), backend_->channels(), &error);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    // Counted before the result is looked at: a decode that fails held up the game thread too.
    ++decodeStats_.onGameThread;
    decodeStats_.gameThreadMs += ms;
    if (ms > decodeStats_.worstGameThreadMs) decodeStats_.worstGameThreadMs = ms;
    STAGE_LOGD(kTag, "\"%s\" decoded on the game thread in %.2f ms", file.c_str(), ms);
    if (!pcm) {
        STAGE_LOGE(kTag, "cannot decode sound file \"%s\": %s", file.c_str(), error.c_str());
        failures_->remember(file, path);
    }
    return pcm;
}

// Gets an effect's PCM from the cache or decodes it now. With preload the entry is pinned, whether
// it was cached already or is inserted here. Null means the file could not be decoded, and nothing
// is cached then.
std::shared_ptr<const PcmBuffer> AudioEngine::loadEffect(const std::string& file, bool preload) {
    if (auto pcm = cache_->find(file)) {
        if (preload) cache_->pin(file);
        return pcm;
    }
    auto pcm = decodeFile(file);
    if (!pcm) return nullptr;
    keepDecoded(file, pcm, preload);
    return pcm;
}

// Inserts first and evicts after, so the cache may stand over its budget for a moment, and for
// longer while the sounds that fill it are playing. Each evicted PCM is also released from the
// backend so that it holds no reference to it.
void AudioEngine::keepDecoded(const std::string& file, const std::shared_ptr<const PcmBuffer>& pcm, bool preload) {
    cache_->insert(file, pcm, preload);
    // Over the budget the sounds heard longest ago are let go; one still
    // playing stays until a later decode.
    // Sounds listed ahead and not heard yet go last.
    auto playing = [this](const PcmBuffer& held) { return backend_->isPlaying(&held); };
    auto listed = [this](const PcmBuffer& held) { return isListedUnheard(held.name()); };
    for (const auto& evicted : cache_->evictOverBudget(playing, listed)) backend_->release(evicted.get());
}

// Both tests are needed. A name enters unheard_ when its decode ahead is cached and leaves it on
// its first play, but it stays there when a new list omits it, and then the missing warmList_
// entry ends its protection.
bool AudioEngine::isListedUnheard(const std::string& file) const {
    return warmList_.count(file) > 0 && unheard_.count(file) > 0;
}

// Asks again for sounds that were decoded ahead but found no room. The walk goes on past one that
// is too big: with room for 100 bytes and sizes 60, 50 and 30, the 60 is requested, the 50 stays,
// and the 30 fits in the 40 left.
void AudioEngine::retryUnfit() {
    if (unfit_.empty()) return;
    size_t room = warmRoom();
    if (warmer_) warmer_->allow(room);
    for (auto it = unfit_.begin(); it != unfit_.end();) {
        if (it->bytes > room) {
            ++it;
            continue;
        }
        room -= it->bytes;
        // Copied because the erase below destroys the entry that owns the string. requestWarm()
        // leaves unfit_ alone, so the iterator stays valid across the call.
        const std::string file = it->file;
        it = unfit_.erase(it);
        requestWarm(file);
    }
}

// Moves finished decodes out of warming_ and settles each one: a failure is remembered, a sound
// already played is cached, and one not played is cached only if it fits. Entries are taken out
// before any is handled, so the loop below works on its own copy.
void AudioEngine::collectWarmed() {
    // Taken in the order asked for, so that the budget keeps the front of the list.
    std::vector<std::pair<std::string, Warming>> done;
    for (auto it = warming_.begin(); it != warming_.end();) {
        if (it->second.decode->done()) {
            done.emplace_back(it->first, std::move(it->second));
            it = warming_.erase(it);
        } else {
            ++it;
        }
    }
    std::sort(done.begin(), done.end(), [](const auto& a, const auto& b) { return a.second.order < b.second.order; });
    for (const auto& entry : done) {
        const std::string& file = entry.first;
        const Warming& warmed = entry.second;
        std::shared_ptr<const PcmBuffer> pcm = warmed.decode->pcm();
        // warmer_ exists here, since entries get into warming_ only through requestWarm(), which
        // creates the queue first.
        if (pcm) warmer_->collected(pcm->byteSize());
        if (!pcm) {
            // The worker logged why; the file is not tried again until it changes.
            failures_->remember(file, warmed.path);
            continue;
        }
        // A channel was started on this decode, so it is cached like any effect decoded for a
        // play, making room afterwards, and it is not marked unheard.
        if (warmed.played) {
            keepDecoded(file, pcm, false);
            ++decodeStats_.warmed;
            continue;
        }
        // Sounds playing, and those listed ahead of it and not played yet,
        // stay; older ones make room, those not listed first.
        const size_t place = warmList_.count(file) ? warmList_.at(file) : SIZE_MAX;
        auto keep = [this, place](const PcmBuffer& held) {
            auto listed = warmList_.find(held.name());
            return backend_->isPlaying(&held) ||
                   (listed != warmList_.end() && listed->second < place && unheard_.count(held.name()) > 0);
        };
        // A listed sound heard already is likely heard again (a click, the
        // pick-up cue): it goes after the sounds not listed, by its last use.
        auto listed = [this](const PcmBuffer& held) { return warmList_.count(held.name()) > 0; };
        std::vector<std::shared_ptr<const PcmBuffer>> evicted;
        if (cache_->insertIfFits(file, pcm, keep, listed, evicted)) {
            ++decodeStats_.warmed;
            unheard_.insert(file);
        } else {
            ++decodeStats_.warmedNotKept;
            // The PCM itself is let go and only its name and size are kept, so retryUnfit() can
            // tell whether a second decode is worthwhile.
            unfit_.push_back(Unfit{file, pcm->byteSize()});
            STAGE_LOGD(kTag, "\"%s\" decoded ahead does not fit the effects budget yet", file.c_str());
        }
        for (const auto& gone : evicted) backend_->release(gone.get());
    }
    // What was just cached has changed the room, so the queue is told how much is left for decodes
    // still waiting.
    if (warmer_) warmer_->allow(warmRoom());
}

// The bytes that decodes ahead may fill: the budget less what must stay, which is the playing and
// the listed, unheard sounds. Other cached sounds count as room because they can be evicted. With
// a budget of 100, 70 kept gives 30, and 120 kept gives 0 where the unsigned subtraction would
// wrap.
size_t AudioEngine::warmRoom() const {
    auto keep = [this](const PcmBuffer& held) { return backend_->isPlaying(&held) || isListedUnheard(held.name()); };
    const size_t kept = cache_->keptBytes(keep);
    return kept < cache_->budget() ? cache_->budget() - kept : 0;
}

// Queues a decode unless the sound is cached, already under way or known to fail. The queue is
// created at the first request that gets this far.
void AudioEngine::requestWarm(const std::string& file) {
    if (cache_->contains(file) || warming_.count(file)) return;
    std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    if (failures_->stillFailing(file, path)) return;
    if (path.empty()) {
        STAGE_LOGE(kTag, "sound file \"%s\" not found", file.c_str());
        failures_->remember(file, path);
        return;
    }
    if (!warmer_) warmer_.reset(new SoundDecodeQueue(backend_->sampleRate(), backend_->channels()));
    // The rising order number lets collectWarmed() restore the order of the requests, which
    // iterating warming_ by name does not give. The path is kept for failures_, should the decode
    // fail.
    warming_[file] = Warming{warmer_->request(file, path), path, false, ++warmOrder_};
}

// Leaves no decode of this file under way, so that a preload or unload can work on the cache
// alone. A decode not played yet is cancelled if the queue still allows it; otherwise this blocks
// until it is done and collects it. One already played is waited for, as a channel depends on it.
void AudioEngine::settleWarming(const std::string& file) {
    auto it = warming_.find(file);
    if (it == warming_.end()) return;
    if (!it->second.played && warmer_->cancel(it->second.decode)) {
        warming_.erase(it);
        return;
    }
    it->second.decode->wait();
    collectWarmed();
}

void AudioEngine::warmEffects(const std::vector<std::string>& files) {
    // Finished decodes are settled by the old list's places before that list is replaced.
    collectWarmed();
    warmList_.clear();
    // emplace keeps the first place of a repeated name: for a, b, a the sound a stays at 0.
    for (size_t i = 0; i < files.size(); ++i) warmList_.emplace(files[i], i);
    for (auto it = warming_.begin(); it != warming_.end();) {
        if (!warmList_.count(it->first) && !it->second.played && warmer_->cancel(it->second.decode)) {
            it = warming_.erase(it);
        } else {
            ++it;
        }
    }
    // These belong to the old list. Any that are listed again are requested afresh by the loop
    // below.
    unfit_.clear();
    for (const std::string& file : files) requestWarm(file);
    if (warmer_) warmer_->allow(warmRoom());
}

// Finds the channel an effect id still plays on, or -1. An entry outlives the end of its sound, so
// the backend is asked whether the channel is active. A channel taken by a newer effect carries
// the newer id, and the old one is then found nowhere.
int AudioEngine::channelOf(unsigned id) const {
    if (id == 0) return -1;
    for (size_t ch = 0; ch < channelIds_.size(); ++ch) {
        if (channelIds_[ch] == id) return backend_->isChannelActive(int(ch)) ? int(ch) : -1;
    }
    return -1;
}

// --- Effects ---------------------------------------------------------------

unsigned AudioEngine::playEffect(const std::string& file, bool loop) {
    // An id is used up even when nothing can be played, so callers get a nonzero id that later
    // calls simply find no channel for.
    unsigned id = g_nextEffectId++;
    if (g_nextEffectId == 0) g_nextEffectId = 1;  // 0 is never an id
    int channel = -1;
    collectWarmed();
    auto warming = warming_.find(file);
    if (warming != warming_.end() && warming->second.decode->done()) {
        collectWarmed();  // done since the look above
        // The entry was erased by the collect, so the old iterator must not be used. The play goes
        // on through loadEffect(), which finds the sound in the cache if it was kept.
        warming = warming_.end();
    }
    if (warming != warming_.end()) {
        // Heard as soon as its decode is done, without waiting for it here.
        warmer_->hurry(warming->second.decode);
        // From here on settleWarming() and warmEffects() will not cancel the decode, and
        // collectWarmed() caches it without the fit test.
        warming->second.played = true;
        ++decodeStats_.playedWhileDecoding;
        channel = backend_->playEffect(warming->second.decode, loop);
    } else if (auto pcm = loadEffect(file, false)) {
        channel = backend_->playEffect(pcm, loop);
    }
    // Once heard, a listed sound no longer holds its room: those that did
    // not fit are tried again as far as the room now allows.
    if (unheard_.erase(file) > 0) retryUnfit();
    if (channel >= 0) {
        // The table grows to the highest channel number seen, and 0 marks channels without an
        // effect of ours.
        if (size_t(channel) >= channelIds_.size()) channelIds_.resize(channel + 1, 0);
        channelIds_[channel] = id;
    }
    STAGE_LOGD(kTag, "playEffect \"%s\"%s -> id %u%s", file.c_str(), loop ? " looping" : "", id,
               channel < 0 ? " (silent)" : "");
    record({AudioCall::Kind::PlayEffect, file, loop, id, 0.f});
    return id;
}

void AudioEngine::stopEffect(unsigned id) {
    int channel = channelOf(id);
    if (channel >= 0) {
        backend_->stopChannel(channel);
        channelIds_[channel] = 0;
    }
    STAGE_LOGD(kTag, "stopEffect %u", id);
    record({AudioCall::Kind::StopEffect, "", false, id, 0.f});
}

void AudioEngine::pauseEffect(unsigned id) {
    int channel = channelOf(id);
    if (channel >= 0) backend_->pauseChannel(channel);
    STAGE_LOGD(kTag, "pauseEffect %u", id);
    record({AudioCall::Kind::PauseEffect, "", false, id, 0.f});
}

void AudioEngine::resumeEffect(unsigned id) {
    int channel = channelOf(id);
    if (channel >= 0) backend_->resumeChannel(channel);
    STAGE_LOGD(kTag, "resumeEffect %u", id);
    record({AudioCall::Kind::ResumeEffect, "", false, id, 0.f});
}

// Slots of sounds that ended by themselves still hold an id, so they are stopped and cleared here
// as well.
void AudioEngine::stopAllEffects() {
    for (size_t ch = 0; ch < channelIds_.size(); ++ch) {
        if (channelIds_[ch] == 0) continue;
        backend_->stopChannel(int(ch));
        channelIds_[ch] = 0;
    }
    STAGE_LOGD(kTag, "stopAllEffects");
    record({AudioCall::Kind::StopAllEffects, "", false, 0, 0.f});
}

// Ids stay in the table, so each paused effect can still be resumed by itself or by
// resumeAllEffects().
void AudioEngine::pauseAllEffects() {
    for (size_t ch = 0; ch < channelIds_.size(); ++ch) {
        if (channelIds_[ch] != 0 && backend_->isChannelActive(int(ch))) backend_->pauseChannel(int(ch));
    }
    STAGE_LOGD(kTag, "pauseAllEffects");
    record({AudioCall::Kind::PauseAllEffects, "", false, 0, 0.f});
}

// Makes no difference between effects paused together and those paused singly through
// pauseEffect(): all of them resume.
void AudioEngine::resumeAllEffects() {
    for (size_t ch = 0; ch < channelIds_.size(); ++ch) {
        if (channelIds_[ch] != 0 && backend_->isChannelActive(int(ch))) backend_->resumeChannel(int(ch));
    }
    STAGE_LOGD(kTag, "resumeAllEffects");
    record({AudioCall::Kind::ResumeAllEffects, "", false, 0, 0.f});
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    backend_->setEffectsVolume(effectsVolume_);
    STAGE_LOGD(kTag, "setEffectsVolume %.2f", effectsVolume_);
    record({AudioCall::Kind::SetEffectsVolume, "", false, 0, effectsVolume_});
}

float AudioEngine::getEffectsVolume() const { return effectsVolume_; }

void AudioEngine::preloadEffect(const std::string& file) {
    // Settled first so that the file is not decoded twice at once. If the decode ahead was cached,
    // loadEffect() only has to pin it.
    settleWarming(file);
    loadEffect(file, true);
    STAGE_LOGD(kTag, "preloadEffect \"%s\"", file.c_str());
    record({AudioCall::Kind::PreloadEffect, file, false, 0, 0.f});
}

void AudioEngine::unloadEffect(const std::string& file) {
    // Without this a decode still under way could put the sound back into the cache after it was
    // unloaded.
    settleWarming(file);
    if (auto pcm = cache_->take(file)) backend_->release(pcm.get());
    STAGE_LOGD(kTag, "unloadEffect \"%s\"", file.c_str());
    record({AudioCall::Kind::UnloadEffect, file, false, 0, 0.f});
}

// --- Background music --------------------------------------------------------

void AudioEngine::loadMusic(const std::string& file, bool loop) {
    // Set even when loading fails below. Callers drop the old job first, so a failed load leaves a
    // name without a job, and the next play of that name tries again.
    musicFile_ = file;
    musicPath_ = FileUtils::getInstance()->fullPathForFilename(file);
    if (failures_->stillFailing(file, musicPath_)) return;
    if (musicPath_.empty()) {
        STAGE_LOGE(kTag, "sound file \"%s\" not found", file.c_str());
        failures_->remember(file, musicPath_);
        return;
    }
    // Streamed: decoded a chunk at a time ahead of the mixer on a thread of
    // its own, so that only a few hundred milliseconds of it are held.
    musicJob_.reset(new MusicStreamJob(musicPath_, file, backend_->sampleRate(), backend_->channels(), loop));
    // A new stream stands at its beginning, so its first play needs no rewind.
    musicHeard_ = false;
}

// Takes note of a stream that failed since the last music call. The music calls that act on the
// track run it first, so that they see a stopped state and no job rather than a dead stream.
void AudioEngine::settleMusic() {
    if (!musicJob_ || !musicJob_->stream()->failed()) return;
    // The stream said why it failed; the file is not tried again until it changes.
    backend_->stopMusic();
    failures_->remember(musicFile_, musicPath_);
    musicState_ = MusicState::Stopped;
    musicJob_.reset();
}

void AudioEngine::dropMusic() {
    backend_->stopMusic();
    musicJob_.reset();
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    settleMusic();
    if (file != musicFile_ || !musicJob_) {
        dropMusic();
        loadMusic(file, loop);
    }
    if (musicJob_) {
        const std::shared_ptr<MusicStream>& stream = musicJob_->stream();
        // From its beginning: a track heard before (or one preloaded for
        // the other kind of play) starts its stream again.
        if (musicHeard_ || stream->loops() != loop) {
            stream->setLoop(loop);
            stream->rewind();
        }
        backend_->startMusic(stream);
        musicHeard_ = true;
        musicState_ = MusicState::Playing;
    } else {
        musicState_ = MusicState::Stopped;
    }
    STAGE_LOGD(kTag, "playBackgroundMusic \"%s\"%s%s", file.c_str(), loop ? " looping" : "",
               musicState_ == MusicState::Playing ? "" : " (silent)");
    record({AudioCall::Kind::PlayMusic, file, loop, 0, 0.f});
}

// Without releaseData the job stays loaded, and the next play of the same file rewinds it instead
// of opening it again. The history carries releaseData in the field that plays use for loop.
void AudioEngine::stopBackgroundMusic(bool releaseData) {
    settleMusic();
    backend_->stopMusic();
    musicState_ = MusicState::Stopped;
    if (releaseData) {
        dropMusic();
        musicFile_.clear();
    }
    STAGE_LOGD(kTag, "stopBackgroundMusic%s", releaseData ? " (released)" : "");
    record({AudioCall::Kind::StopMusic, "", releaseData, 0, 0.f});
}

void AudioEngine::pauseBackgroundMusic() {
    settleMusic();
    // Only a playing track is paused and only a paused one resumed, so a resume after a stop
    // starts nothing.
    if (musicState_ == MusicState::Playing) {
        backend_->pauseMusic();
        musicState_ = MusicState::Paused;
    }
    STAGE_LOGD(kTag, "pauseBackgroundMusic");
    record({AudioCall::Kind::PauseMusic, "", false, 0, 0.f});
}

void AudioEngine::resumeBackgroundMusic() {
    settleMusic();
    if (musicState_ == MusicState::Paused) {
        backend_->resumeMusic();
        musicState_ = MusicState::Playing;
    }
    STAGE_LOGD(kTag, "resumeBackgroundMusic");
    record({AudioCall::Kind::ResumeMusic, "", false, 0, 0.f});
}

void AudioEngine::rewindBackgroundMusic() {
    settleMusic();
    // Paused, the rewound track stays paused: nothing of its start is heard
    // before the resume.
    if (musicJob_ && musicState_ != MusicState::Stopped) musicJob_->stream()->rewind();
    STAGE_LOGD(kTag, "rewindBackgroundMusic");
    record({AudioCall::Kind::RewindMusic, "", false, 0, 0.f});
}

// Tells whether a usable track is loaded, not whether it is playing. Being const it cannot settle
// a failed stream, so it checks for the failure itself.
bool AudioEngine::willPlayBackgroundMusic() const { return musicJob_ && !musicJob_->stream()->failed(); }

bool AudioEngine::isBackgroundMusicPlaying() const {
    // musicState_ stays Playing when a track runs out by itself, so the backend has to confirm it.
    // A paused track gives false although its slot is still active.
    return musicState_ == MusicState::Playing && backend_->isMusicActive();
}

void AudioEngine::preloadBackgroundMusic(const std::string& file) {
    settleMusic();
    // Preloading the track that is already loaded changes nothing, even while it plays.
    if (file != musicFile_ || !musicJob_) {
        // One track: loading another one replaces (and stops) the current.
        dropMusic();
        musicState_ = MusicState::Stopped;
        loadMusic(file, false);
    }
    STAGE_LOGD(kTag, "preloadBackgroundMusic \"%s\"", file.c_str());
    record({AudioCall::Kind::PreloadMusic, file, false, 0, 0.f});
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume);
    backend_->setMusicVolume(musicVolume_);
    STAGE_LOGD(kTag, "setBackgroundMusicVolume %.2f", musicVolume_);
    record({AudioCall::Kind::SetMusicVolume, "", false, 0, musicVolume_});
}

float AudioEngine::getBackgroundMusicVolume() const { return musicVolume_; }

// --- Inspection --------------------------------------------------------------

bool AudioEngine::isEffectActive(unsigned id) const { return channelOf(id) >= 0; }

// False also for an effect that has finished or was stopped, since its id no longer leads to a
// channel.
bool AudioEngine::isEffectPaused(unsigned id) const {
    int channel = channelOf(id);
    return channel >= 0 && backend_->isChannelPaused(channel);
}

bool AudioEngine::hasDevice() const { return backend_->hasDevice(); }
uint64_t AudioEngine::framesMixed() const { return backend_->framesMixed(); }
int AudioEngine::sampleRate() const { return backend_->sampleRate(); }
int AudioEngine::channels() const { return backend_->channels(); }

}  // namespace stage
