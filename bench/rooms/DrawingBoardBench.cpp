// The drawing board's painting on the headless GL context (Mesa's llvmpipe)
// at a 320 × 480 window: the board's own canvas and brush ("Main_Brush_1.png")
// stamping one stroke, the rainbow pen stepping once per stamp as it does
// while the rainbow is chosen. Each iteration ends with glFinish so the
// rasterising is inside the measured time.
//
//   BM_FortyOneStampMove   one touch move of 40 design points: 41 stamps in
//                          one begin/end pass (target: under 1 ms)
//   BM_ThousandStampStroke one stroke of 1,000 stamps: 20 moves of 50 stamps
//
// Run headless with SDL_VIDEODRIVER=offscreen (the default chosen here).
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "PaintCanvas.h"
#include "RainbowPen.h"
#include "stage/base/AutoreleasePool.h"
#include "stage/scene/Layer.h"
#include "stage_test/Harness.h"
#include "stage_test/HeadlessScreen.h"

namespace {

// One stroke per iteration: `moves` touch moves of `length` design points,
// back and forth along a row (a child's scribble), each move one begin/end
// pass of floor(length) + 1 stamps.
void paintStrokes(benchmark::State& state, int moves, float length) {
    stage::testing::Harness harness;
    stage::testing::HeadlessScreen screen;
    if (!screen.start()) {
        state.SkipWithError("no headless GL context");
        return;
    }
    stage::Layer* board = stage::Layer::create();
    board->retain();
    PaintCanvas canvas;
    canvas.build(board, stage::Size(320, 480), 320.f / 768, 480.f / 1024);
    RainbowPen rainbow;
    const auto step = [&]() {
        rainbow.step();
        canvas.applyColor(rainbow.fetchColor());
    };

    const stage::Point left(100, 240), right(100 + length, 240);
    long stamps = 0;
    for (auto _ : state) {
        for (int i = 0; i < moves; ++i) {
            const bool rightwards = i % 2 == 0;
            stamps += canvas.stroke(rightwards ? right : left, rightwards ? left : right, step);
        }
        glFinish();
    }
    state.counters["stamps_per_stroke"] =
        benchmark::Counter(static_cast<double>(stamps) / static_cast<double>(state.iterations()));
    board->release();
    stage::AutoreleasePool::current()->drain();
    screen.stop();
}

}  // namespace

static void BM_FortyOneStampMove(benchmark::State& state) { paintStrokes(state, 1, 40); }
BENCHMARK(BM_FortyOneStampMove)->Unit(benchmark::kMicrosecond);

// 20 moves of 49 points: 20 × 50 = 1,000 stamps.
static void BM_ThousandStampStroke(benchmark::State& state) { paintStrokes(state, 20, 49); }
BENCHMARK(BM_ThousandStampStroke)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
