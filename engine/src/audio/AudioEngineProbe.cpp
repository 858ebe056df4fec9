/*
 * Gives tests a hold on the engine's inner workings: the mixer, the music and effect decodes, and
 * the call history. Most methods forward to the current engine's backend, queue or job, while the
 * music decode switches act on MusicStream as a class. Holding and waiting let a test fix the
 * moment a decode lands.
 */
#include "stage/testing/AudioEngineProbe.h"

#include <cstdint>

#include "audio/AudioBackend.h"
#include "audio/DecodedSound.h"
#include "audio/MusicStream.h"
#include "audio/MusicStreamJob.h"
#include "audio/SoundDecodeQueue.h"
#include "stage/audio/AudioEngine.h"

namespace stage {
namespace testing {

namespace {
// Creates the engine if there is none, so even a query made after end() starts a new one.
AudioEngine& engine() { return *AudioEngine::getInstance(); }
}  // namespace

void AudioEngineProbe::lockMixer() { engine().backend_->lockMixer(); }
void AudioEngineProbe::unlockMixer() { engine().backend_->unlockMixer(); }
void AudioEngineProbe::setMixSink(std::vector<int16_t>* sink) { engine().backend_->setMixSink(sink); }
void AudioEngineProbe::holdMixAt(uint64_t frame) { engine().backend_->holdMixAt(frame); }
void AudioEngineProbe::releaseMixHold() { engine().backend_->holdMixAt(AudioBackend::kNoHold); }

void AudioEngineProbe::holdMusicDecodes() { MusicStream::holdAll(true); }
void AudioEngineProbe::releaseMusicDecodes() { MusicStream::holdAll(false); }
void AudioEngineProbe::setMusicWaitsForItsDecode(bool wait) { MusicStream::mixerWaits(wait); }
void AudioEngineProbe::waitForMusicDecode() {
    AudioEngine& e = engine();
    if (e.musicJob_) e.musicJob_->stream()->waitUntilReady();
}

void AudioEngineProbe::holdEffectDecodes(bool held) {
    AudioEngine& e = engine();
    // The queue is created here if need be, so a hold can be in place before the first request.
    if (!e.warmer_) e.warmer_.reset(new SoundDecodeQueue(e.backend_->sampleRate(), e.backend_->channels()));
    e.warmer_->hold(held);
}

void AudioEngineProbe::waitForWarmedEffects() {
    AudioEngine& e = engine();
    if (!e.warmer_) return;
    // Every decode runs, whatever the room: the budget then keeps what fits.
    e.warmer_->allow(SIZE_MAX);
    for (auto& entry : e.warming_) entry.second.decode->wait();
    // Waiting alone leaves the results in warming_; collecting puts those that fit into the cache.
    e.collectWarmed();
}

const std::vector<AudioCall>& AudioEngineProbe::history() { return engine().history_; }
void AudioEngineProbe::clearHistory() { engine().history_.clear(); }
size_t AudioEngineProbe::historyLimit() { return AudioEngine::historyLimit(); }

// Lists plays that were asked for, including silent ones, as far back as the bounded history
// reaches.
std::vector<std::string> AudioEngineProbe::effectsStarted() {
    std::vector<std::string> names;
    for (const auto& call : engine().history_) {
        if (call.kind == AudioCall::Kind::PlayEffect) names.push_back(call.file);
    }
    return names;
}

int AudioEngineProbe::effectStartCount(const std::string& file) {
    int n = 0;
    for (const auto& call : engine().history_) {
        if (call.kind == AudioCall::Kind::PlayEffect && call.file == file) ++n;
    }
    return n;
}

std::string AudioEngineProbe::lastMusicStarted() {
    const std::vector<AudioCall>& calls = engine().history_;
    // Searched from the newest call back, so the first match is the latest start.
    for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
        if (it->kind == AudioCall::Kind::PlayMusic) return it->file;
    }
    return "";
}

}  // namespace testing
}  // namespace stage
