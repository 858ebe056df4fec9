// The game in a web page. The page (web/page/) has downloaded the data and
// mounted the stored folder before main runs; main reads the page's
// arguments, points the file lookups at the data and starts the host.

#include <emscripten/emscripten.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ScriptParser.h"
#include "WebHost.h"
#include "WebOptions.h"
#include "stage/base/Log.h"
#include "stage/base/Random.h"
#include "stage/platform/FileUtils.h"

namespace {

// Where the page's data and stored files are (web/page/clinic.js).
const char* kResources = "/res";
const char* kStored = "/data";
// Runs in fixed steps are the same every time: the seed of the desktop's --fast.
const uint32_t kFixedSeed = 1;

EM_JS(void, clinic_page_failed_early, (const char* message), {
    if (typeof ClinicPage !== 'undefined') ClinicPage.fail(UTF8ToString(message));
});

bool levelNamed(const std::string& name, stage::LogPriority& out) {
    static const struct {
        const char* name;
        stage::LogPriority priority;
    } levels[] = {{"debug", stage::LogPriority::Debug}, {"info", stage::LogPriority::Info},
                  {"warn", stage::LogPriority::Warn}, {"error", stage::LogPriority::Error}};
    for (const auto& l : levels)
        if (name == l.name) {
            out = l.priority;
            return true;
        }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    WebOptions options;
    std::string error;
    if (!WebOptions::parse(argc, argv, options, error)) {
        std::fprintf(stderr, "clinic: %s\n", error.c_str());
        clinic_page_failed_early(("The page asked for something the game does not know: " + error).c_str());
        return 2;
    }
    stage::LogPriority level = stage::LogPriority::Info;
    if (!options.logLevel.empty() && !levelNamed(options.logLevel, level))
        std::fprintf(stderr, "clinic: unknown log level \"%s\"; info is used\n", options.logLevel.c_str());
    stage::setLogThreshold(level);

    stage::FileUtils* files = stage::FileUtils::getInstance();
    files->addSearchPath(kResources);
    files->setWritablePath(kStored);

    std::vector<ScriptCommand> commands;
    if (!options.scriptPath.empty()) {
        std::vector<ScriptParser::Error> errors;
        if (!ScriptParser::parseFile(options.scriptPath, commands, errors)) {
            for (const ScriptParser::Error& e : errors)
                std::fprintf(stderr, "clinic: %s:%d: %s\n", options.scriptPath.c_str(), e.line, e.reason.c_str());
            clinic_page_failed_early("The script could not be read; nothing was played.");
            return 2;
        }
    }
    if (options.seed)
        stage::Random::getInstance()->seed(*options.seed);
    else if (options.fixedSteps)
        stage::Random::getInstance()->seed(kFixedSeed);

    static WebHost host;
    if (!host.start(options.fixedSteps, options.stats, std::move(commands))) return 1;
    // The main loop goes on after main returns.
    return 0;
}
