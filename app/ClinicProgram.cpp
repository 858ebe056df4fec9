#include "ClinicProgram.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "FingerTracker.h"
#include "FrameLoop.h"
#include "FrameStats.h"
#include "GameEntry.h"
#include "GameWindow.h"
#include "HostStandIn.h"
#include "InputMapper.h"
#include "Options.h"
#include "ResidentMemory.h"
#include "ScriptParser.h"
#include "ScriptPlayer.h"
#include "StateWriter.h"
#include "stage/base/Log.h"
#include "stage/base/Random.h"
#include "stage/platform/FileUtils.h"
#include "stage/core/HostSurface.h"
#include "stage/render/Renderer.h"
#include "stage/render/TextureCache.h"

namespace {

const char* kTag = "clinic";
// Headless frames default to the game's own 2:3 portrait shape, so that
// nothing of it is cut off.
const int kHeadlessWidth = 480;
const int kHeadlessHeight = 720;
// --fast runs are the same every time: the random source is seeded too.
const uint32_t kFastSeed = 1;
// Exit status when no window can be opened (the play command then falls
// back to the headless demo).
const int kNoWindow = 3;

// Only sets a flag, which is all a signal handler may do here; the loop reads it between frames,
// so an interrupted run still reaches the state and report steps at the end of run().
void onStopSignal(int) { FrameLoop::requestStop(); }

void installStopSignals() {
    struct sigaction sa {};
    sa.sa_handler = onStopSignal;
    // A second signal ends the process at once.
    sa.sa_flags = SA_RESETHAND;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
}

bool makeDirectory(const std::string& dir, const char* what) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // create_directories returns false for a directory that already exists, so its result says
    // nothing; the error code and the is_directory test decide instead. is_directory reuses ec,
    // but runs only when ec is clear, so the first error's message survives for the print below.
    if (ec || !std::filesystem::is_directory(dir, ec)) {
        std::fprintf(stderr, "clinic: cannot make the %s \"%s\"%s%s\n", what, dir.c_str(),
                     ec ? ": " : "", ec ? ec.message().c_str() : "");
        return false;
    }
    // A directory that was already there passes the test above even when it is read-only.
    if (access(dir.c_str(), W_OK) != 0) {
        std::fprintf(stderr, "clinic: the %s \"%s\" is not writable\n", what, dir.c_str());
        return false;
    }
    return true;
}

bool scriptWrites(const std::vector<ScriptCommand>& commands, ScriptCommand::Kind kind) {
    for (const ScriptCommand& c : commands) {
        if (c.kind == kind) return true;
    }
    return false;
}

}  // namespace

int ClinicProgram::run(int argc, char** argv) {
    // Host calls, warnings and errors, not every debug line, unless asked for.
    if (!std::getenv("STAGE_LOG_LEVEL")) stage::setLogThreshold(stage::LogPriority::Info);
    Options options;
    std::string error;
    if (!Options::parse(argc, argv, options, error)) {
        std::fprintf(stderr, "clinic: %s\n(clinic --help lists the options)\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(Options::helpText().c_str(), stdout);
        return 0;
    }
    // The screen table needs no launch: an unknown name is refused before
    // anything starts.
    if (!options.screen.empty()) {
        const std::vector<std::string> names = GameEntry::screenNames();
        if (std::find(names.begin(), names.end(), options.screen) == names.end()) {
            std::string list;
            for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
            std::fprintf(stderr, "clinic: unknown screen \"%s\"\n(screens: %s)\n", options.screen.c_str(),
                         list.c_str());
            return 2;
        }
    }

    // The whole script is checked before anything starts.
    std::vector<ScriptCommand> commands;
    if (!options.scriptPath.empty()) {
        std::vector<ScriptParser::Error> errors;
        if (!ScriptParser::parseFile(options.scriptPath, commands, errors)) {
            for (const ScriptParser::Error& e : errors) {
                // An error without a line number concerns no single line, so its reason is printed
                // without the path and line prefix.
                if (e.line > 0)
                    std::fprintf(stderr, "clinic: %s:%d: %s\n", options.scriptPath.c_str(), e.line,
                                 e.reason.c_str());
                else
                    std::fprintf(stderr, "clinic: %s\n", e.reason.c_str());
            }
            std::fprintf(stderr, "clinic: script refused; nothing was run\n");
            return 2;
        }
    }
    // A check ends here, with options, screen name and script judged but no directory made, no
    // window opened and no game launched.
    if (options.check) return 0;
    if (!options.headless && options.fast)
        STAGE_LOGW(kTag, "--fast in a window: frames follow one another as fast as they can");

    // Fast runs are not heard (they play far faster than real time).
    if (options.headless && options.fast && !std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);

#ifdef CLINIC_RESOURCES_DIR
    // The asset pack of the source tree, after any STAGE_RESOURCE_PATH.
    stage::FileUtils::getInstance()->addSearchPath(CLINIC_RESOURCES_DIR);
#endif
    stage::FileUtils* files = stage::FileUtils::getInstance();
    if (!options.writableDir.empty()) {
        std::error_code ec;
        // An absolute path keeps its meaning if the working directory changes later. The tidying
        // is purely textual ("/a/b/../c" becomes "/a/c"), so it works before the directory exists.
        std::string dir = std::filesystem::absolute(options.writableDir, ec).lexically_normal().string();
        // A failed absolute() yields an empty path, so the text is used as it was given.
        if (ec) dir = options.writableDir;
        if (!makeDirectory(dir, "writable directory")) return 1;
        files->setWritablePath(dir);
    } else if (!makeDirectory(files->getWritablePath(), "writable directory")) {
        return 1;
    }
    if (scriptWrites(commands, ScriptCommand::Kind::Shot) && !makeDirectory(options.shotDir, "shot directory"))
        return 1;

    if (options.seed)
        stage::Random::getInstance()->seed(*options.seed);
    else if (options.fast)
        stage::Random::getInstance()->seed(kFastSeed);

    // A width of 0 means no size was asked for; both numbers are then filled in together below,
    // from the display or from the headless defaults.
    int width = options.frameWidth, height = options.frameHeight;
    std::unique_ptr<GameWindow> window;
    if (!options.headless) {
        if (width == 0 && !GameWindow::defaultFrameSize(width, height)) {
            std::fprintf(stderr, "clinic: no display to open a window on (use --headless)\n");
            return kNoWindow;
        }
        window = GameWindow::open(width, height);
        if (!window) {
            std::fprintf(stderr, "clinic: cannot open a %dx%d window (use --headless)\n", width, height);
            return kNoWindow;
        }
        // The window may not have the size asked for, so the game is started with the one it
        // reports.
        width = window->width();
        height = window->height();
    } else if (width == 0) {
        width = kHeadlessWidth;
        height = kHeadlessHeight;
    }
    STAGE_LOGI(kTag, "%s %dx%d, writable directory %s, pictures %s", window ? "window" : "headless", width,
               height, files->getWritablePath().c_str(), HostStandIn::picturesDir().c_str());

    // Stays on this stack frame because the loop keeps a reference to it, and is installed ahead
    // of nativeInit so that it is in place during the launch.
    HostStandIn host;
    host.install();
    // A phone shows its share sheet; the window shows where the picture went.
    if (window) {
        // A plain pointer is enough for the callback: window is declared before host, so it is
        // destroyed after it.
        GameWindow* shownIn = window.get();
        host.onPictureSaved([shownIn](const std::string& path) { shownIn->showInTitle("picture saved to " + path, 5.0); });
    }
    if (options.banner) host.sendBannerAfterFirstFrame(*options.banner);
    if (options.adReady) host.sendAdReadyAfterFirstFrame();
    installStopSignals();

    GameEntry::nativeInit(width, height);
    if (!GameEntry::isLaunched()) {
        std::fprintf(stderr, "clinic: the game did not start\n");
        return 1;
    }
    // A window shown scaled down has the screen in an off-screen frame.
    if (window && stage::HostSurface::renderer())
        stage::HostSurface::renderer()->setScreenFramebuffer(window->screenFramebuffer());

    // Shared by the window's input and the script player, so fingers from either go through one
    // tracker.
    FingerTracker fingers;
    std::unique_ptr<InputMapper> input;
    if (window) {
        input = std::make_unique<InputMapper>(fingers);
        input->setFrameSize(width, height);
    }
    std::unique_ptr<ScriptPlayer> script;
    if (!options.scriptPath.empty()) {
        ScriptPlayer::Outputs outputs;
        outputs.shot = [](const std::string& path) {
            stage::Renderer* renderer = stage::HostSurface::renderer();
            return renderer && renderer->saveScreenshot(path);
        };
        outputs.state = [](const std::string& path) { return StateWriter::write(path); };
        script = std::make_unique<ScriptPlayer>(commands, fingers, options.shotDir, outputs);
    }

    FrameLoop::Limits limits;
    limits.fast = options.fast;
    if (options.frames) limits.maxFrames = *options.frames;
    if (options.seconds) {
        // Seconds become frames at 60 a second, to the nearest whole one: 2.5 gives 150, and 0.005
        // gives 0, which draws nothing. With a frame limit as well the smaller wins, so 2.5
        // seconds and 100 frames stop at 100. A negative maxFrames means no limit.
        long long n = std::llround(*options.seconds * 60.0);
        limits.maxFrames = limits.maxFrames < 0 ? n : std::min(limits.maxFrames, n);
    }
    // The script's end stops only a headless run without a frame limit. A window stays open after
    // its script, and a given limit holds even if the script finishes sooner.
    limits.stopWhenScriptEnds = options.headless && script && limits.maxFrames < 0;
    if (options.headless && !script && limits.maxFrames < 0)
        STAGE_LOGI(kTag, "headless without --script, --seconds or --frames: running until interrupted");

    FrameStats stats;
    if (options.fillRates) stats.setFillRates({true, (*options.fillRates)[0], (*options.fillRates)[1], (*options.fillRates)[2]});
    // Without the stats option the loop gets a null pointer and skips its measuring.
    FrameLoop loop(limits, window.get(), input.get(), script.get(), host, options.stats ? &stats : nullptr);
    if (!options.screen.empty()) loop.showScreenAfterFirstFrame(options.screen);
    long long frames = loop.run();
    STAGE_LOGI(kTag, "ran %lld frames", frames);

    // Nothing below returns early: a failed screen or shot still lets the state file and the
    // report be written.
    int status = 0;
    if (loop.screenFailed()) status = 1;
    if (script && script->failures() > 0) status = 1;
    if (!options.stateOut.empty() && !StateWriter::write(options.stateOut)) status = 1;
    if (options.stats) {
        stage::TextureCache* cache = stage::TextureCache::getInstance();
        char line[160];
        std::snprintf(line, sizeof line, "texture cache at exit: %zu textures, %.1f KB", cache->textureCount(),
                      cache->memoryBytes() / 1024.0);
        // Exit lines have to be added before report() is called, since it builds the text that is
        // printed.
        stats.addExitLine(line);
        std::snprintf(line, sizeof line, "peak resident memory: %.1f MB", ResidentMemory::peakMB());
        stats.addExitLine(line);
        std::fputs(stats.report(width, height).c_str(), stdout);
    }
    return status;
}
