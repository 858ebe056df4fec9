// Frame-update cost of a room-sized scene with the patient alive in it.
#include <benchmark/benchmark.h>

#include <memory>
#include <new>

#include "GameState.h"
#include "PatientCharacter.h"
#include "VYNImage.h"
#include "VYNLayer.h"
#include "VYNLayout.h"
#include "stage/action/MoveBy.h"
#include "stage/action/RepeatForever.h"
#include "stage/action/Sequence.h"
#include "stage/core/ActionManager.h"
#include "stage/core/Director.h"
#include "stage/scene/Node.h"
#include "stage/scene/Layer.h"
#include "stage/scene/Scene.h"
#include "stage_test/Harness.h"

namespace {

// A diagnosis room as far as a frame's update sees it: the road strips, the
// background, a panel of buttons and hints, a few tool sprites, and the
// patient breathing every 1.0 s, blinking, and pulling a face every 2.0 s
// (glances and coughs that return by themselves, so at almost any frame an
// expression is running).
class BenchRoom : public stage::Layer {
public:
    static BenchRoom* create() {
        BenchRoom* room = new (std::nothrow) BenchRoom();
        if (room && room->init()) {
            room->build();
            room->autorelease();
            return room;
        }
        delete room;
        return nullptr;
    }
    std::unique_ptr<PatientCharacter> character;

private:
    void build() {
        VYNLayout layout;
        for (int strip = 0; strip < 2; ++strip) {
            VYNImage* road = layout.place(this, {"Playarea_Road.png", 325.f + strip * 618, 998, VYNFit::stretched()});
            road->runAction(stage::RepeatForever::create(stage::Sequence::create(
                stage::MoveBy::create(20.f, stage::Point(-300, 0)), stage::MoveBy::create(0.f, stage::Point(300, 0)),
                nullptr)));
        }
        layout.place(this, {"Playarea_bg.png", 384, 512, VYNFit::stretched()});
        character.reset(new PatientCharacter(this, CharacterScene::Diagnosis));
        character->Layers_Create();
        for (int i = 0; i < 12; ++i) {
            layout.place(this, {"Penal_Button_1.png", 80.f + (i % 6) * 120, 60.f + (i / 6) * 110, VYNFit::layoutScale()});
            layout.place(this, {"hidden.png", 80.f + i * 50, 400, VYNFit::layoutScale()});
        }
        character->Character_Create();
        character->Character_Position();
        character->schedule(CharacterTimer::Character_Breathing, 1.0f);
        character->schedule(CharacterTimer::RandomExpression, 2.0f);
    }
};

void BM_PatientRoomFrameUpdate(benchmark::State& state) {
    stage::testing::Harness h;
    Character_Selected = 1;
    stage::Scene* scene = stage::Scene::create();
    scene->addChild(BenchRoom::create());
    h.runScene(scene);
    h.stepSeconds(2.5);  // breaths overlapping, a face under way
    stage::Director* director = stage::Director::getInstance();
    for (auto _ : state) director->mainLoop();
    const auto* room = static_cast<BenchRoom*>(scene->getChildren().front());
    // What was moving when the measurement stopped.
    unsigned actions = 0;
    for (int i = 0; i < PatientCharacter::kPartCount; ++i) {
        actions += director->getActionManager()->numberOfRunningActionsInTarget(
            room->character->part(static_cast<CharacterPart>(i)));
    }
    for (int i = 0; i < PatientCharacter::kLayerCount; ++i) {
        actions += director->getActionManager()->numberOfRunningActionsInTarget(
            room->character->layer(static_cast<CharacterLayer>(i)));
    }
    state.counters["patientActions"] = actions;
}
BENCHMARK(BM_PatientRoomFrameUpdate)->Unit(benchmark::kMicrosecond);

// The dearest frame of all: a tool's reaction face starts (about forty
// actions, new pictures, a sound) and the frame runs.
void BM_PatientReactionFrame(benchmark::State& state) {
    stage::testing::Harness h;
    Character_Selected = 1;
    stage::Scene* scene = stage::Scene::create();
    BenchRoom* room = BenchRoom::create();
    scene->addChild(room);
    h.runScene(scene);
    h.stepSeconds(2.5);
    stage::Director* director = stage::Director::getInstance();
    for (auto _ : state) {
        room->character->SadExpression();
        director->mainLoop();
    }
}
BENCHMARK(BM_PatientReactionFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
