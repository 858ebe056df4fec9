#pragma once
// Tests only: holds on the audio engine's mixer and decoders, and the calls
// the game made on it. Product code never includes a stage/testing header
// (tools/check_includes.sh refuses it). Each acts on AudioEngine::getInstance().

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "stage/audio/AudioCall.h"

namespace stage {
namespace testing {

class AudioEngineProbe {
public:
    // --- The mixer -----------------------------------------------------------
    // Hold the mixing thread between the two calls (nestable), so that a test
    // knows the exact frame at which a change takes effect: every call made
    // while held applies at framesMixed() as read while held.
    static void lockMixer();
    static void unlockMixer();
    // While `sink` is set, every mixed buffer is appended to it exactly as
    // it goes to the device, so tests can read back what was really mixed.
    // Set and clear it while holding the mixer; the first sample then
    // belongs to frame framesMixed() as read at that moment.
    static void setMixSink(std::vector<int16_t>* sink);
    // Lets the mixer run only until framesMixed() reaches `frame` (it stops
    // at the end of the buffer that gets there); the device then plays
    // silence that is neither counted nor handed to the sink until the hold
    // is moved or released. A test that holds the mixer between its steps
    // knows how far the sound has got however slowly the test itself runs.
    static void holdMixAt(uint64_t frame);
    static void releaseMixHold();

    // --- Decodes -------------------------------------------------------------
    // Music is streamed: decoded a chunk at a time on a thread of its own
    // into a ring a few hundred milliseconds long, and heard from the first
    // buffer mixed once its first chunk is there. While held, no track
    // decodes anything, so that a test can start, pause or stop a track
    // whose first chunk is not there yet.
    static void holdMusicDecodes();
    static void releaseMusicDecodes();
    // Blocks until the track's ring is full (or its decode is over; at once
    // when there is no track), so that a test knows the buffer the track
    // starts in. Never call it while decodes are held.
    static void waitForMusicDecode();
    // SDL's disk driver mixes many times faster than real time, so a
    // streamed track would run dry between its chunks. While set, the mixer
    // waits for the track's next chunk instead of leaving a gap, so that
    // tests find every frame where it belongs. Never with a real device.
    static void setMusicWaitsForItsDecode(bool wait);
    // While held, no background decode of an effect starts, so that a test
    // can play an effect whose decode has not run yet.
    static void holdEffectDecodes(bool held);
    // Blocks until every effect decode asked for by warmEffects() is done
    // and taken into the cache. Never call it while decodes are held.
    static void waitForWarmedEffects();

    // --- The calls made ------------------------------------------------------
    // The most recent calls, oldest first (up to historyLimit()).
    static const std::vector<AudioCall>& history();
    static void clearHistory();
    static size_t historyLimit();
    // Bare file names of the effects started, in order, and how many times one was.
    static std::vector<std::string> effectsStarted();
    static int effectStartCount(const std::string& file);
    // Bare file name of the last music track started ("" if none).
    static std::string lastMusicStarted();
};

}  // namespace testing
}  // namespace stage
