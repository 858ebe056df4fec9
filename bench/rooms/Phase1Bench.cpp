// One frame of the diagnosis room with a tool in use, on the headless GL
// context (Mesa's llvmpipe) at a 320 × 480 window: the thermometer reading
// at the patient's mouth (frame animation, rising bar, the patient breathing
// and blinking, the road scrolling), update and draw. Each iteration is one
// director frame ending with glFinish, so the rasterising is inside the
// measured time. When the reading ends the thermometer is taken again with
// the timing paused.
//
// Counters: update_ms and draw_ms, the director's own split of the frame.
//
// Part of rooms_bench (its main sets the headless drivers).
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include "GameState.h"
#include "Phase1.h"
#include "Thermometer.h"
#include "ToolPanel.h"
#include "VYNImage.h"
#include "stage/core/Director.h"
#include "stage_test/Harness.h"
#include "stage_test/HeadlessScreen.h"

namespace {

// The thermometer picked from its button and carried to the mouth.
void startReading(stage::testing::Harness& harness, Phase1* room) {
    VYNImage* button = room->panel()->button(Phase1::kThermometer);
    const stage::Point from = button->convertToWorldSpace(
        stage::Point(button->getContentSize().width / 2, button->getContentSize().height / 2));
    const stage::Point to = room->thermometer()->mouthTarget()->fetchPosition();
    harness.drag(from, to, 6);
}

}  // namespace

static void BM_DiagnosisRoomFrameWithThermometer(benchmark::State& state) {
    stage::testing::Harness harness;
    stage::testing::HeadlessScreen screen;
    if (!screen.start()) {
        state.SkipWithError("no headless GL context");
        return;
    }
    Character_Selected = 1;
    GameState::resetTreatment();
    Dust_Removed = true;  // straight to the tools
    harness.runScene(Phase1::scene());
    Phase1* room = dynamic_cast<Phase1*>(harness.runningScene()->getChildren()[0]);
    harness.stepSeconds(1.1);
    startReading(harness, room);

    stage::Director* director = stage::Director::getInstance();
    double update = 0, draw = 0;
    for (auto _ : state) {
        if (room->thermometer()->Thermometer_State != 2) {
            state.PauseTiming();
            harness.stepSeconds(0.3);
            startReading(harness, room);
            state.ResumeTiming();
        }
        director->mainLoop();
        glFinish();
        update += director->getLastUpdateSeconds();
        draw += director->getLastDrawSeconds();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["update_ms"] = benchmark::Counter(update * 1000 / n);
    state.counters["draw_ms"] = benchmark::Counter(draw * 1000 / n);
    director->reset();
    screen.stop();
}
BENCHMARK(BM_DiagnosisRoomFrameWithThermometer)->Unit(benchmark::kMillisecond);
