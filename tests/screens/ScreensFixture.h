#pragma once
// Shared set-up of the front-screen tests: a fresh headless director with a
// 320 × 480 window, the host played by the bridge's stand-in (every call
// recorded by method name), the audio engine's call history cleared and the
// shared game state back at its launch values.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameState.h"
#include "stage/audio/AudioEngine.h"
#include "stage/core/Director.h"
#include "stage/platform/JniBridge.h"
#include "stage/scene/Node.h"
#include "stage/scene/Scene.h"
#include "stage_test/Harness.h"

namespace screens_test {

// Layout units (768 × 1024) to design points of the 320 × 480 window; for
// constants made before any window exists.
inline stage::Point layoutPoint(float x, float y) { return stage::Point(x * 320 / 768, y * 480 / 1024); }

// The game state a process starts with.
inline void resetGameState() {
    sound_flag = 1;
    Character_Selected = 1;
    GameState::resetTreatment();
    ScalePixels = 100.0f;
}

class ScreensTest : public ::testing::Test {
protected:
    ScreensTest() {
        resetGameState();
        stage::JniBridge::setHostStandIn([this](const stage::JniBridge::HostCall& c) {
            hostCalls_.push_back(c.method);
            hostArgs_.push_back(c.args.empty() ? "" : c.args[0].stringValue);
        });
        audio()->clearHistory();
        audio()->setEffectsVolume(1.0f);
        audio()->setBackgroundMusicVolume(1.0f);
    }
    ~ScreensTest() override {
        stage::JniBridge::setHostStandIn(nullptr);
        audio()->stopAllEffects();
        audio()->stopBackgroundMusic(true);
        resetGameState();
    }

    static stage::AudioEngine* audio() { return stage::AudioEngine::getInstance(); }

    // The screen layer of the running scene (its only child), or null when
    // the running scene holds something else (a transition, say).
    template <typename T>
    T* running() const {
        stage::Scene* scene = harness_.runningScene();
        if (!scene || scene->getChildrenCount() == 0) return nullptr;
        return dynamic_cast<T*>(scene->getChildren()[0]);
    }

    // Layout units (768 × 1024) to design points.
    static stage::Point at(float x, float y) { return stage::testing::Harness::layout(x, y); }

    // The last music-volume setting in the audio history (-1 if none).
    float lastMusicVolume() const { return lastVolume(stage::AudioCall::Kind::SetMusicVolume); }
    float lastEffectsVolume() const { return lastVolume(stage::AudioCall::Kind::SetEffectsVolume); }
    float lastVolume(stage::AudioCall::Kind kind) const {
        const auto& h = audio()->history();
        for (auto it = h.rbegin(); it != h.rend(); ++it)
            if (it->kind == kind) return it->volume;
        return -1.0f;
    }
    int audioCount(stage::AudioCall::Kind kind) const {
        int n = 0;
        for (const stage::AudioCall& c : audio()->history()) n += c.kind == kind;
        return n;
    }

    mutable stage::testing::Harness harness_;
    std::vector<std::string> hostCalls_;
    std::vector<std::string> hostArgs_;
};

}  // namespace screens_test
