#include "FrameLoop.h"

#include <GLES2/gl2.h>
#include <SDL2/SDL.h>

#include <cxxabi.h>
#include <time.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>
#include <typeinfo>

#include "FrameStats.h"
#include "GameEntry.h"
#include "GameWindow.h"
#include "HeapPolicy.h"
#include "HostStandIn.h"
#include "InputMapper.h"
#include "ProcessClock.h"
#include "ResidentMemory.h"
#include "ScriptPlayer.h"
#include "stage/base/FrameCosts.h"
#include "stage/base/Log.h"
#include "stage/core/Director.h"
#include "stage/core/FrameClock.h"
#include "stage/core/HostSurface.h"
#include "stage/render/Renderer.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/Scene.h"
#include "stage/scene/TransitionScene.h"

namespace {

const char* kTag = "clinic";
volatile std::sig_atomic_t gStopRequested = 0;

std::string className(const stage::Node* node) {
    const char* mangled = typeid(*node).name();
    int status = 0;
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && plain) ? plain : mangled;
    std::free(plain);
    return name;
}

double cpuMs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// A scene by the class of what it shows: a screen's scene holds the screen
// as its first child; a transition is named with the scene it brings in; an
// empty scene goes by its own class.
std::string sceneName(const stage::Scene* scene) {
    if (!scene) return "(none)";
    if (scene->isTransition()) {
        const auto* t = static_cast<const stage::TransitionScene*>(scene);
        return className(scene) + " to " + sceneName(t->getInScene());
    }
    if (scene->getChildrenCount() > 0) return className(scene->getChildren().front());
    return className(scene);
}

}  // namespace

void FrameLoop::requestStop() { gStopRequested = 1; }

FrameLoop::FrameLoop(Limits limits, GameWindow* window, InputMapper* input, ScriptPlayer* script,
                     HostStandIn& host, FrameStats* stats)
    : limits_(limits), window_(window), input_(input), script_(script), host_(host), stats_(stats) {}

bool FrameLoop::limitReached() const {
    if (gStopRequested) return true;
    if (limits_.maxFrames >= 0 && frame_ >= limits_.maxFrames) return true;
    if (limits_.stopWhenScriptEnds && script_ && script_->finished()) return true;
    if (screenFailed_) return true;
    return false;
}

bool FrameLoop::pollWindow() {
    if (!window_ || !input_) return true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (!input_->handle(e)) return false;
    }
    if (input_->takeResized()) followWindowSize();
    return true;
}

void FrameLoop::followWindowSize() {
    // A window shown scaled down keeps its frame and shows it stretched over
    // whatever size the window has; any other window's frame is its drawable.
    const int width = window_->width(), height = window_->height();
    const stage::Size now = stage::Director::getInstance()->getWinSizeInPixels();
    if (width == static_cast<int>(now.width) && height == static_cast<int>(now.height)) return;
    STAGE_LOGI(kTag, "window resized: the frame is now %dx%d", width, height);
    GameEntry::resizeSurface(width, height);
    input_->setFrameSize(width, height);
}

void FrameLoop::runFrame() {
    // The game's first frame is its launch screen's, as on a phone.
    if (frame_ == 1 && !screen_.empty() && !GameEntry::showScreen(screen_)) {
        screenFailed_ = true;
        return;
    }
    const auto hostStart = std::chrono::steady_clock::now();
    const double processStart = stats_ ? cpuMs(CLOCK_PROCESS_CPUTIME_ID) : 0;
    const double threadStart = stats_ ? cpuMs(CLOCK_THREAD_CPUTIME_ID) : 0;
    host_.beforeFrame(frame_);
    if (script_) script_->beforeFrame();
    FrameStats::Parts parts;
    if (stats_) {
        parts.hostMs = msSince(hostStart);
        stage::FrameCosts::take();  // what came before the game's frame is not its own
        parts.mainCpuMs = cpuMs(CLOCK_THREAD_CPUTIME_ID);
    }

    GameEntry::nativeRender();
    if (stats_) parts.mainCpuMs = cpuMs(CLOCK_THREAD_CPUTIME_ID) - parts.mainCpuMs;
    // GL works ahead of the calls made: wait for the frame to be rasterised
    // so that its cost is counted as drawing (and shots read a whole frame).
    const auto finishStart = std::chrono::steady_clock::now();
    if (stage::HostSurface::renderer()) glFinish();
    const double finishMs = msSince(finishStart);
    // A scene switch has let go of the scene before: its freed pages go back.
    // That is the frame's own work too, so it counts in its draw.
    const auto trimStart = std::chrono::steady_clock::now();
    if (stage::Director::getInstance()->getRunningScene() != lastScene_) {
        lastScene_ = stage::Director::getInstance()->getRunningScene();
        HeapPolicy::afterSceneSwitch();
    }
    const double trimMs = msSince(trimStart);
    // The whole frame as the player waits for it, from its start to the end
    // of its finish and trim, time off the core included.
    const double frameMs = msSince(hostStart);

    if (stats_) {
        const stage::FrameCosts::Totals costs = stage::FrameCosts::take();
        parts.finishMs = finishMs;
        parts.trimMs = trimMs;
        parts.warmMs = costs.ms[stage::FrameCosts::kWarm];
        parts.warmCount = costs.count[stage::FrameCosts::kWarm];
        parts.uploadMs = costs.ms[stage::FrameCosts::kUpload];
        parts.uploadCount = costs.count[stage::FrameCosts::kUpload];
        parts.decodeMs = costs.ms[stage::FrameCosts::kDecode];
        parts.processCpuMs = cpuMs(CLOCK_PROCESS_CPUTIME_ID) - processStart;
        parts.frameCpuMs = cpuMs(CLOCK_THREAD_CPUTIME_ID) - threadStart;
        stage::Director* director = stage::Director::getInstance();
        FrameStats::Frame f;
        f.updateMs = director->getLastUpdateSeconds() * 1000.0;
        f.drawMs = director->getLastDrawSeconds() * 1000.0 + finishMs + trimMs;
        f.frameMs = frameMs;
        if (stage::Renderer* renderer = stage::HostSurface::renderer()) {
            f.drawCalls = renderer->drawCallsLastFrame();
            f.blendedPixels = renderer->blendedPixelsLastFrame();
            f.opaquePixels = renderer->opaquePixelsLastFrame();
            f.cleared = renderer->clearedLastFrame();
        }
        const ResidentMemory::Sample memory = ResidentMemory::now();
        f.residentMB = memory.residentMB;
        f.fileMB = memory.fileMB;
        f.textureMB = static_cast<double>(stage::TextureCache::getInstance()->memoryBytes()) / (1024.0 * 1024.0);
        f.scene = sceneName(director->getRunningScene());
        f.leaving = director->getNextScene() != nullptr;
        f.transition = director->getRunningScene() && director->getRunningScene()->isTransition();
        f.parts = parts;
        stats_->addFrame(f);
        if (frame_ == 0) stats_->setFirstFrame(ProcessClock::msSinceProcessStart(), ProcessClock::msSinceMain());
    }

    if (script_) script_->afterFrame();
    ++frame_;
}

long long FrameLoop::run() {
    stage::FrameClock clock(stage::Director::getInstance()->getAnimationInterval());
    auto last = std::chrono::steady_clock::now();
    // A limit of 0 frames, or an empty script, still draws nothing.
    while (!limitReached()) {
        if (!pollWindow()) {
            STAGE_LOGI(kTag, "window closed");
            break;
        }
        if (input_ && input_->minimised()) {
            // Nothing is shown: wait for the window to come back.
            SDL_WaitEventTimeout(nullptr, 100);
            clock.reset();
            last = std::chrono::steady_clock::now();
            continue;
        }
        int due = 1;
        if (!limits_.fast) {
            const auto now = std::chrono::steady_clock::now();
            due = clock.advance(std::chrono::duration<double>(now - last).count());
            last = now;
            if (due == 0) {
                const double wait = clock.frameInterval() - clock.pending();
                std::this_thread::sleep_for(std::chrono::duration<double>(wait > 0 ? wait : 0));
                continue;
            }
        }
        for (int i = 0; i < due && !limitReached(); ++i) runFrame();
        if (window_) window_->swapBuffers();
    }
    return frame_;
}
