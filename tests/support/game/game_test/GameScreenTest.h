#pragma once
// The set-up that every test of the game's screens and rooms shares, on top
// of the headless harness: a fresh director with a 320 × 480 window, the host
// played by the bridge's stand-in (every call recorded: its method name and
// its first string argument), the audio engine's call history cleared with
// both volumes at 1, and the shared game state at the values a process
// starts with (again after the test), plus the look-ups both kinds of test
// make of the running screen and of the audio calls.
//
//   class LevelScreenTest : public game_test::GameScreenTest {};
//   TEST_F(LevelScreenTest, ...) {
//       harness_.runScene(LevelScreen::scene());
//       harness_.tap(at(100, 200));
//       EXPECT_EQ(effectCount("play button.mp3"), 1);
//   }
//
// The front screens' fixture (tests/screens) and the rooms' (tests/rooms)
// derive from it and add what only they need.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameState.h"
#include "ScreenRoutes.h"
#include "stage/audio/AudioEngine.h"
#include "stage/platform/JniBridge.h"
#include "stage/scene/Node.h"
#include "stage/scene/Scene.h"
#include "stage/testing/AudioEngineProbe.h"
#include "stage_test/Harness.h"

namespace game_test {

// The game state a process starts with.
inline void resetGameState() {
    sound_flag = 1;
    Character_Selected = 1;
    GameState::resetTreatment();
    bandaidSelectionCheck = false;
    Bandaid_Color_Tag = 0;
    ScalePixels = 100.0f;
}

class GameScreenTest : public ::testing::Test {
protected:
    GameScreenTest() {
        resetGameState();
        ScreenRoutes::install();  // the screens leave by the routes, as after a launch
        stage::JniBridge::setHostStandIn([this](const stage::JniBridge::HostCall& c) {
            hostCalls_.push_back(c.method);
            hostArgs_.push_back(c.args.empty() ? "" : c.args[0].stringValue);
        });
        stage::testing::AudioEngineProbe::clearHistory();
        audio()->setEffectsVolume(1.0f);
        audio()->setBackgroundMusicVolume(1.0f);
    }
    ~GameScreenTest() override {
        stage::JniBridge::setHostStandIn(nullptr);
        audio()->stopAllEffects();
        audio()->stopBackgroundMusic(true);
        resetGameState();
    }

    static stage::AudioEngine* audio() { return stage::AudioEngine::getInstance(); }

    // The running scene's first child (the screen's layer) as a T; null when
    // it is not one (after the screen was left, or during a transition).
    template <typename T>
    T* running() const {
        stage::Scene* scene = harness_.runningScene();
        if (!scene || scene->getChildrenCount() == 0) return nullptr;
        return dynamic_cast<T*>(scene->getChildren()[0]);
    }

    // Layout units (768 × 1024) to design points.
    static stage::Point at(float x, float y) { return stage::testing::Harness::layout(x, y); }

    // --- Audio calls since the history was last cleared -------------------------
    // Effects started with this file.
    int effectCount(const std::string& file) const {
        int n = 0;
        for (const stage::AudioCall& c : stage::testing::AudioEngineProbe::history())
            n += c.kind == stage::AudioCall::Kind::PlayEffect && c.file == file;
        return n;
    }
    int audioCount(stage::AudioCall::Kind kind) const {
        int n = 0;
        for (const stage::AudioCall& c : stage::testing::AudioEngineProbe::history()) n += c.kind == kind;
        return n;
    }
    // The volume of the last call of this kind (-1 if none).
    float lastVolume(stage::AudioCall::Kind kind) const {
        const auto& h = stage::testing::AudioEngineProbe::history();
        for (auto it = h.rbegin(); it != h.rend(); ++it)
            if (it->kind == kind) return it->volume;
        return -1.0f;
    }

    mutable stage::testing::Harness harness_;
    // Every host call's method name, and beside it its first string argument
    // ("" when it has none).
    std::vector<std::string> hostCalls_;
    std::vector<std::string> hostArgs_;
};

}  // namespace game_test
