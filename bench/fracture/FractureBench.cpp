// One frame of the fracture room (update and draw, ended with glFinish so the
// rasterising is inside the time) with the X-ray locked on the fracture
// against the same room before the machine is taken, at a 320 × 480 and a
// 1080 × 1920 frame. A locked frame also draws the room into the view's
// render target and cuts the hole; the target is at most 1.5 × an unlocked
// frame. Prints both times and their ratio per frame size.
//
// Run headless with SDL_VIDEODRIVER=offscreen (the default chosen here).
#include <GLES2/gl2.h>
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FractureXray.h"
#include "GameState.h"
#include "Phase2.h"
#include "VYNImage.h"
#include "stage/base/AutoreleasePool.h"
#include "stage/core/Director.h"
#include "stage/render/GLContext.h"
#include "stage/render/Renderer.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/Scene.h"
#include "stage_test/Harness.h"

using namespace stage;

namespace {

// Summed over runs, per "locked WxH" / "unlocked WxH".
std::map<std::string, double> g_totalMs;
std::map<std::string, int> g_frames;

// One GL context per frame size, made once and kept (contexts are not
// closed while the driver is loaded).
GLContext* contextFor(int w, int h) {
    static std::map<std::pair<int, int>, std::unique_ptr<GLContext>> contexts;
    auto& slot = contexts[{w, h}];
    if (!slot) slot = GLContext::createHeadless(w, h);
    return slot.get();
}

void RoomFrame(benchmark::State& state, bool locked, int w, int h) {
    GLContext* context = contextFor(w, h);
    if (!context || !context->makeCurrent()) {
        state.SkipWithError("no headless GL context");
        return;
    }
    {
        testing::Harness harness(static_cast<float>(w), static_cast<float>(h));
        auto renderer = std::make_unique<Renderer>();
        renderer->setFrameSize(w, h);
        renderer->setScreenFramebuffer(context->screenFramebuffer());
        Director::getInstance()->setRenderer(renderer.get());
        Character_Selected = 1;
        GameState::resetTreatment();
        harness.runScene(Phase2::scene());
        harness.stepSeconds(1.0);
        auto* room = dynamic_cast<Phase2*>(harness.runningScene()->getChildren()[0]);
        if (locked && room) {
            const Rect box = room->xray().handle()->boundingBox();
            harness.touchDown(Point(box.getMidX(), box.getMidY()));
            harness.touchMove(testing::Harness::layout(496, 472));
            harness.touchUp(testing::Harness::layout(496, 472));
            if (room->xray().Xray_State != 2) state.SkipWithError("the X-ray did not lock");
        }
        const std::string key =
            std::string(locked ? "locked " : "unlocked ") + std::to_string(w) + "x" + std::to_string(h);
        for (auto _ : state) {
            auto start = std::chrono::steady_clock::now();
            Director::getInstance()->mainLoop();
            glFinish();
            g_totalMs[key] +=
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            ++g_frames[key];
        }
        Director::getInstance()->setRenderer(nullptr);
        Director::getInstance()->reset();
        TextureCache::getInstance()->removeAllTextures();
        AutoreleasePool::current()->drain();
    }
}

// Locked and unlocked frames of one size run back to back, so load changes
// on a shared machine hit both alike.
BENCHMARK_CAPTURE(RoomFrame, unlocked_320x480, false, 320, 480)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RoomFrame, locked_320x480, true, 320, 480)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RoomFrame, unlocked_1080x1920, false, 1080, 1920)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RoomFrame, locked_1080x1920, true, 1080, 1920)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!SDL_getenv("SDL_VIDEODRIVER")) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (!SDL_getenv("SDL_AUDIODRIVER")) SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL video does not start: %s\n", SDL_GetError());
        return 1;
    }
    std::vector<char*> args(argv, argv + argc);
    int n = static_cast<int>(args.size());
    benchmark::Initialize(&n, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\n%-10s %12s %12s %8s\n", "frame", "unlocked ms", "locked ms", "ratio");
    for (const char* size : {"320x480", "1080x1920"}) {
        const std::string u = std::string("unlocked ") + size, l = std::string("locked ") + size;
        if (g_frames[u] == 0 || g_frames[l] == 0) continue;
        const double um = g_totalMs[u] / g_frames[u], lm = g_totalMs[l] / g_frames[l];
        std::printf("%-10s %12.3f %12.3f %8.3f\n", size, um, lm, lm / um);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return 0;
}
