#pragma once
// Shared set-up of the patient tests: a stand-in room that owns a
// PatientCharacter the way the play scenes do (layers, create, position,
// the two timers) and feeds its touch point to the eyes and head from its
// touch callbacks, in the fracture and dress-up rooms' order; a fresh
// headless director with a 320 × 480 window; seeded random numbers; audio
// history cleared.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <new>
#include <string>

#include "GameState.h"
#include "PatientCharacter.h"
#include "VYNImage.h"
#include "VYNLayer.h"
#include "stage/audio/AudioEngine.h"
#include "stage/base/Random.h"
#include "stage/core/Director.h"
#include "stage/core/Touch.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/Layer.h"
#include "stage/scene/Scene.h"
#include "stage/testing/AudioEngineProbe.h"
#include "stage_test/Harness.h"

namespace patient_test {

// A play scene reduced to its patient.
class StandInRoom : public stage::Layer {
public:
    static StandInRoom* create(CharacterScene scene, bool timers) {
        StandInRoom* room = new (std::nothrow) StandInRoom();
        if (room && room->init()) {
            room->build(scene, timers);
            room->autorelease();
            return room;
        }
        delete room;
        return nullptr;
    }

    void touchesBegan(const stage::TouchSet& touches) override {
        store(touches);
        if (character->scene() != CharacterScene::Diagnosis) character->fun_eyeRotateInit(touch);
    }
    void touchesMoved(const stage::TouchSet& touches) override {
        store(touches);
        character->fun_eyeRotateStart(touch);
        character->fun_faceRotateStart(touch);
    }
    void touchesEnded(const stage::TouchSet& touches) override {
        store(touches);
        character->fun_eyeRotateStop();
        character->fun_faceRotateStop();
    }

    std::unique_ptr<PatientCharacter> character;
    stage::Point touch;

private:
    void build(CharacterScene scene, bool timers) {
        character.reset(new PatientCharacter(this, scene));
        character->Layers_Create();
        character->Character_Create();
        character->Character_Position();
        if (timers) {
            character->schedule(CharacterTimer::Character_Breathing, 1.0f);
            character->schedule(CharacterTimer::RandomExpression, 5.0f);
        }
        setTouchEnabled(true);
    }
    void store(const stage::TouchSet& touches) {
        if (!touches.empty()) touch = touches.front()->getLocation();
    }
};

class PatientTest : public ::testing::Test {
protected:
    PatientTest() {
        stage::testing::AudioEngineProbe::clearHistory();
        stage::Random::getInstance()->seed(7);
    }
    ~PatientTest() override { Character_Selected = 1; }

    // The patient in a stand-in room, entered and one frame old.
    PatientCharacter* open(int patient, CharacterScene scene, bool timers = false) {
        Character_Selected = patient;
        stage::Scene* s = stage::Scene::create();
        room_ = StandInRoom::create(scene, timers);
        s->addChild(room_);
        harness_.runScene(s);
        return room_->character.get();
    }

    PatientCharacter* patient() const { return room_->character.get(); }
    VYNImage* part(CharacterPart p) const { return patient()->part(p); }

    // Whether the sprite shows the picture (loaded through the texture cache).
    static bool shows(stage::Sprite* sprite, const std::string& picture) {
        return sprite && sprite->getTexture() == stage::TextureCache::getInstance()->addImage(picture);
    }
    std::string named(const char* format, int n = 0) const {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, format, patient()->number(), n);
        return buffer;
    }

    int effectCount(const std::string& file) const {
        int n = 0;
        for (const stage::AudioCall& c : stage::testing::AudioEngineProbe::history())
            n += c.kind == stage::AudioCall::Kind::PlayEffect && c.file == file;
        return n;
    }

    static float sx() { return 320.f / 768; }
    static float sy() { return 480.f / 1024; }
    static float layoutScale() { return (sx() + sy()) * 0.5f; }
    static stage::Point at(float x, float y) { return stage::testing::Harness::layout(x, y); }

    stage::testing::Harness harness_;
    StandInRoom* room_ = nullptr;
};

// Points within a hundredth of a design point.
inline ::testing::AssertionResult near(const stage::Point& actual, const stage::Point& expected) {
    if (std::fabs(actual.x - expected.x) < 0.01f && std::fabs(actual.y - expected.y) < 0.01f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") instead of (" << expected.x
                                         << ", " << expected.y << ")";
}

}  // namespace patient_test
