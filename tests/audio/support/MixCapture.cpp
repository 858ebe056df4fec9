/*
 * Runs the audio engine on a disk-backed device and collects what it mixes in memory. The
 * constructor sets the environment, attaches the sink and parks the mixer; a test then alternates
 * changes made under the mixer lock with runs up to a chosen frame. Ending the capture detaches
 * the sink and shuts the engine down before the samples are laid out by frame number for reading.
 */
#include "support/MixCapture.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "stage/platform/FileUtils.h"
#include "stage/testing/AudioEngineProbe.h"

MixCapture::MixCapture() {
    // SDL picks its driver from the environment when audio starts, so an engine already open has
    // to end before the variables are set.
    stage::AudioEngine::end();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    // One millisecond per 1024-frame buffer: about 40 times real time, and a
    // parked device sleeps instead of spinning.
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    stage::FileUtils::getInstance()->setSearchPaths({AUDIO_TEST_DATA});
    // Far faster than real time, a streamed track would run dry between
    // its chunks; the mixer waits for them instead.
    stage::testing::AudioEngineProbe::setMusicWaitsForItsDecode(true);
    // Sink and hold are set under one lock, so no buffer is mixed between them and the returned
    // frame is the one the first captured sample belongs to.
    sinkStart_ = apply([this](stage::AudioEngine& e) {
        stage::testing::AudioEngineProbe::setMixSink(&mixed_);
        stage::testing::AudioEngineProbe::holdMixAt(e.framesMixed());
    });
}

// The sink points at a member, so it is detached before that member is destroyed, even when a test
// leaves early.
MixCapture::~MixCapture() {
    if (!finished_) {
        apply([](stage::AudioEngine&) { stage::testing::AudioEngineProbe::setMixSink(nullptr); });
        stage::AudioEngine::end();
    }
    stage::testing::AudioEngineProbe::setMusicWaitsForItsDecode(false);
}

uint64_t MixCapture::apply(const std::function<void(stage::AudioEngine&)>& change) {
    stage::AudioEngine& e = engine();
    stage::testing::AudioEngineProbe::lockMixer();
    // Read before the change but under the same lock, so the count cannot move between the two.
    uint64_t frame = e.framesMixed();
    change(e);
    stage::testing::AudioEngineProbe::unlockMixer();
    return frame;
}

void MixCapture::runUntil(uint64_t frame) {
    apply([frame](stage::AudioEngine&) { stage::testing::AudioEngineProbe::holdMixAt(frame); });
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (engine().framesMixed() < frame) {
        if (std::chrono::steady_clock::now() > deadline) {
            // A non-fatal failure: the test carries on after this return, with fewer frames mixed
            // than it asked for.
            ADD_FAILURE() << "mixer stalled at frame " << engine().framesMixed() << ", waiting for " << frame;
            return;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

void MixCapture::finish() {
    apply([](stage::AudioEngine&) { stage::testing::AudioEngineProbe::setMixSink(nullptr); });
    stage::AudioEngine::end();
    finished_ = true;
    // Zeros stand for the frames before the sink was attached, two samples each, so that frame f
    // is found at index f * 2.
    samples_.assign(sinkStart_ * 2, 0);
    samples_.insert(samples_.end(), mixed_.begin(), mixed_.end());
}

int MixCapture::peak(uint64_t from, uint64_t to, int channel) const {
    int best = 0;
    to = std::min<uint64_t>(to, frames());
    for (uint64_t f = from; f < to; ++f) {
        for (int c = 0; c < 2; ++c) {
            if (channel >= 0 && c != channel) continue;
            // Widened to int first, since the absolute value of -32768 does not fit in 16 bits.
            int v = std::abs(int(samples_[f * 2 + c]));
            if (v > best) best = v;
        }
    }
    return best;
}
