// clinic_soak: seeded random play over every screen the game knows, headless,
// through the game's entry points as a phone's host drives them. Any crash or
// sanitizer report ends the process with the event being played on standard
// error, so the run can be repeated with the same options. A room that the
// finisher cannot leave after a run (SoakPlayer.h) is reported with the
// command that replays it, and the exit status is 1.
//
//   clinic_soak [--seed N] [--events N] [--screen NAME]... [--frame WxH]
//               [--writable-dir DIR] [--state-out FILE] [--list]
//
// --state-out writes the game's state JSON (as clinic's) at the end: two runs
// with the same options write the same file.

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "GameEntry.h"
#include "HeapPolicy.h"
#include "HostStandIn.h"
#include "SoakPlayer.h"
#include "StateWriter.h"
#include "stage/base/Log.h"
#include "stage/platform/FileUtils.h"
#include "stage/render/GLContext.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define CLINIC_SOAK_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/common_interface_defs.h>
#define CLINIC_SOAK_SANITIZED 1
#endif
#endif

namespace {

void reportEvent() {
    const char* event = SoakPlayer::currentEvent();
    const char prefix[] = "\nclinic_soak: died during ";
    ssize_t ignored = write(STDERR_FILENO, prefix, sizeof prefix - 1);
    ignored = write(STDERR_FILENO, event, std::strlen(event));
    ignored = write(STDERR_FILENO, "\n", 1);
    (void)ignored;
}

#ifndef CLINIC_SOAK_SANITIZED
void onFatalSignal(int sig) {
    reportEvent();
    signal(sig, SIG_DFL);
    raise(sig);
}
#endif

void installCrashReport() {
#ifdef CLINIC_SOAK_SANITIZED
    // The sanitizer prints its own report and stack, then calls this.
    __sanitizer_set_death_callback(reportEvent);
#else
    for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) signal(sig, onFatalSignal);
#endif
}

int usage(const char* error) {
    std::fprintf(stderr,
                 "clinic_soak: %s\n"
                 "usage: clinic_soak [--seed N] [--events N] [--screen NAME]... [--frame WxH] "
                 "[--writable-dir DIR] [--state-out FILE] [--list]\n"
                 "  --events N   events on each screen (default 3000)\n",
                 error);
    return 2;
}

bool number(const char* text, long long min, long long max, long long& out) {
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(text, &end, 10);
    if (!*text || *end || errno || v < min || v > max) return false;
    out = v;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    HeapPolicy::apply();
    SoakPlayer::Options options;
    options.program = std::filesystem::path(argv[0]).filename().string();
    std::string writableDir, stateOut;
    bool list = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        long long n = 0;
        if (arg == "--list") {
            list = true;
        } else if (arg == "--seed" && value && number(value, 0, 4294967295ll, n)) {
            options.seed = static_cast<uint32_t>(n), ++i;
        } else if (arg == "--events" && value && number(value, 1, 1000000000ll, n)) {
            options.eventsPerScreen = n, ++i;
        } else if (arg == "--screen" && value) {
            options.screens.push_back(value), ++i;
        } else if (arg == "--state-out" && value) {
            stateOut = value, ++i;
        } else if (arg == "--writable-dir" && value) {
            writableDir = value, ++i;
        } else if (arg == "--frame" && value &&
                   std::sscanf(value, "%dx%d", &options.width, &options.height) == 2 && options.width > 0 &&
                   options.height > 0 && options.width <= 4096 && options.height <= 4096) {
            ++i;
        } else {
            return usage(("bad argument \"" + arg + "\"").c_str());
        }
    }
    const std::vector<std::string> known = GameEntry::screenNames();
    if (list) {
        for (const std::string& name : known) std::printf("%s\n", name.c_str());
        return 0;
    }
    for (const std::string& screen : options.screens) {
        bool found = false;
        for (const std::string& name : known) found = found || name == screen;
        if (!found) return usage(("unknown screen \"" + screen + "\"").c_str());
    }

    // Silent and headless; the game's log only from warnings up, unless asked.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!std::getenv("STAGE_LOG_LEVEL")) stage::setLogThreshold(stage::LogPriority::Warn);
#ifdef CLINIC_RESOURCES_DIR
    stage::FileUtils::getInstance()->addSearchPath(CLINIC_RESOURCES_DIR);
#endif
    std::error_code ec;
    bool ownDir = writableDir.empty();
    if (ownDir) {
        char pattern[] = "/tmp/clinic-soak-XXXXXX";
        if (!mkdtemp(pattern)) return usage("cannot make a writable directory");
        writableDir = pattern;
    }
    std::filesystem::create_directories(writableDir, ec);
    stage::FileUtils::getInstance()->setWritablePath(writableDir);

    installCrashReport();
    HostStandIn host;
    host.install();
    // The soak is the host and owns the surface's GL context, as a phone's
    // host does: recreating it really drops every GL object of the old one.
    std::unique_ptr<stage::GLContext> context = stage::GLContext::createHeadless(options.width, options.height);
    if (!context) {
        std::fprintf(stderr, "clinic_soak: no headless GL context could be made\n");
        return 1;
    }
    options.recreateContext = [&context] {
        if (!context->recreate()) {
            std::fprintf(stderr, "clinic_soak: the GL context could not be recreated\n");
            std::exit(1);
        }
    };
    GameEntry::nativeInit(options.width, options.height);
    if (!GameEntry::isLaunched()) {
        std::fprintf(stderr, "clinic_soak: the game did not start\n");
        return 1;
    }
    SoakPlayer player(options, host);
    const SoakPlayer::Totals totals = player.run();
    std::printf("soak: %d screens, %lld events, %lld frames, seed %u: no crash; rooms left by the finisher %d, "
                "wedged %d\n",
                totals.screens, totals.events, totals.frames, options.seed, totals.finishes, totals.wedged);
    int status = totals.wedged > 0 ? 1 : 0;
    if (!stateOut.empty() && !StateWriter::write(stateOut)) status = 1;
    if (ownDir) {
        std::filesystem::remove_all(writableDir, ec);
        std::filesystem::remove_all(writableDir + "-pictures", ec);
    }
    return status;
}
