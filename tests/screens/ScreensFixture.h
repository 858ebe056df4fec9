#pragma once
// Shared set-up of the front-screen tests: the game's screen-test set-up
// (tests/support/game: a fresh headless director with a 320 × 480 window, the
// host played by the bridge's stand-in, every call recorded by method name
// and first argument, the audio engine's call history cleared and the shared
// game state back at its launch values), and the volume look-ups the screens
// check.

#include "game_test/GameScreenTest.h"

namespace screens_test {

// Layout units (768 × 1024) to design points of the 320 × 480 window; for
// constants made before any window exists.
inline stage::Point layoutPoint(float x, float y) { return stage::Point(x * 320 / 768, y * 480 / 1024); }

class ScreensTest : public game_test::GameScreenTest {
protected:
    // The last music- and effects-volume settings in the audio history (-1
    // if none).
    float lastMusicVolume() const { return lastVolume(stage::AudioCall::Kind::SetMusicVolume); }
    float lastEffectsVolume() const { return lastVolume(stage::AudioCall::Kind::SetEffectsVolume); }
};

}  // namespace screens_test
