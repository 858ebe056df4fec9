// clinic run as a subprocess, headless and fast: a small script's state JSON
// and screenshots, the real touch path from layout units to the game, the
// refusal of bad scripts before anything runs, and the demo playing through.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <cstdio>
#include <cstring>
#include <set>
#include <sstream>
#include <vector>

#include "GameEntry.h"
#include "stage/render/Image.h"
#include "TestFiles.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

struct Outcome {
    int status = -1;
    std::string out, err;
};

// Distinct colours on a 7-pixel grid: a drawn frame has many, a blank one few.
size_t sampledColours(const stage::Image& image) {
    std::set<uint32_t> colours;
    for (int y = 0; y < image.height(); y += 7) {
        for (int x = 0; x < image.width(); x += 7) {
            const uint8_t* p = image.pixelAt(x, y);
            colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
        }
    }
    return colours.size();
}

class ClinicRun : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/clinic-run-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override {
        if (!HasFailure()) {
            std::error_code ec;
            fs::remove_all(dir_, ec);
        }
    }

    // Runs clinic in the test's directory; stdout and stderr are kept. The
    // log is at debug level (several checks read debug lines) unless
    // `prefix`, which goes before the program (e.g. "env -u DISPLAY "), says
    // otherwise.
    Outcome clinic(const std::string& args, const std::string& prefix = "") {
        const std::string out = dir_ + "/stdout.txt", err = dir_ + "/stderr.txt";
        const std::string cmd = "cd '" + dir_ + "' && STAGE_LOG_LEVEL=debug " + prefix + "'" CLINIC_BINARY "' " +
                                args + " >'" + out + "' 2>'" + err + "'";
        int raw = std::system(cmd.c_str());
        Outcome r;
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = readAll(out);
        r.err = readAll(err);
        return r;
    }

    json readJson(const std::string& name) {
        std::ifstream in(dir_ + "/" + name);
        json j = json::parse(in, nullptr, false);
        EXPECT_FALSE(j.is_discarded()) << name << " is not JSON";
        return j;
    }

    std::string dir_;
};

TEST_F(ClinicRun, ScriptWritesStateAndShotsThroughTheRealInputPath) {
    writeAll(dir_ + "/small.script",
             "# stays on the first screen: touches away from its play picture\n"
             "wait 0.2\n"
             "shot first\n"
             "tap 384 512\n"
             "drag 100 100 500 900 0.5\n"
             "back\n"
             "state before-host.json\n"
             "host ScaleMyView 90\n"
             "host isAdColonyAdAvailable\n"
             "wait 0.6\n"
             "shot squeezed\n");
    Outcome r = clinic("--headless --fast --frame 300x600 --script small.script --shot-dir shots "
                   "--state-out end.json --writable-dir data");
    ASSERT_EQ(r.status, 0) << r.err;

    // Layout units become the same design points whatever the frame's shape:
    // (384, 512) is the window's centre, (500, 900) is (208.3, 421.9).
    EXPECT_NE(r.err.find("ccp(POSX*160,POSY*240)"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("ccp(POSX*208,POSY*422)"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("method getInstance"), std::string::npos) << "back key reaches the screen";

    json before = readJson("before-host.json");
    EXPECT_EQ(before["screen"], "SplashActivity");
    EXPECT_FLOAT_EQ(before["ScalePixels"].get<float>(), 100.0f);
    EXPECT_EQ(before["userDefaults"]["isAdColonyAdAvailable"], false);

    json end = readJson("end.json");
    EXPECT_EQ(end["screen"], "SplashActivity");
    EXPECT_EQ(end["sound_flag"], 1);
    EXPECT_EQ(end["Character_Selected"], 1);
    ASSERT_TRUE(end["Injury_Complete"].is_array());
    EXPECT_EQ(end["Injury_Complete"].size(), 10u);
    EXPECT_EQ(end["Injury_Complete"][9], false);
    EXPECT_EQ(end["Xray_Vocal"], 0);
    EXPECT_TRUE(end["Stickers_Button_Panel_Menu"].is_null());
    EXPECT_FLOAT_EQ(end["ScalePixels"].get<float>(), 91.0f);
    EXPECT_FLOAT_EQ(end["userDefaults"]["Scale_Ratio"].get<float>(), 0.92f);
    EXPECT_EQ(end["userDefaults"]["Ad_Gravity_Bottom"], false);
    EXPECT_EQ(end["userDefaults"]["isAdColonyAdAvailable"], true);
    // The store on disk holds what the game flushed.
    EXPECT_TRUE(fs::exists(dir_ + "/data/UserDefault.store"));

    stage::Image first, squeezed;
    ASSERT_TRUE(first.initWithFile(dir_ + "/shots/first.png"));
    ASSERT_TRUE(squeezed.initWithFile(dir_ + "/shots/squeezed.png"));
    EXPECT_EQ(first.width(), 300);
    EXPECT_EQ(first.height(), 600);
    // A drawn frame, not a blank one: many colours in the picture.
    EXPECT_GT(sampledColours(first), 20u);
    // Squeezed to 92 % onto its bottom edge, the top row is now background.
    const uint8_t* topBefore = first.pixelAt(150, 2);
    const uint8_t* topAfter = squeezed.pixelAt(150, 2);
    EXPECT_NE(std::vector<uint8_t>(topBefore, topBefore + 3), std::vector<uint8_t>(topAfter, topAfter + 3));
}

TEST_F(ClinicRun, StatsReportTheProgramsOwnPeakNotTheLaunchersBeforeTheExec) {
    // A launcher that holds 400 MB when it execs the program: getrusage's
    // maximum would report at least that.
    constexpr size_t kLauncherBytes = size_t(400) << 20;
    const std::string out = dir_ + "/stats.txt";
    std::fflush(nullptr);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        std::vector<char> held(kLauncherBytes, 1);
        const int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || dup2(fd, 1) < 0 || chdir(dir_.c_str()) != 0) _exit(99);
        execl(CLINIC_BINARY, CLINIC_BINARY, "--headless", "--fast", "--frame", "64x96", "--frames", "3", "--stats",
              "--writable-dir", "data", static_cast<char*>(nullptr));
        _exit(98 + (held[0] == 0));
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    const std::string text = readAll(out);
    const size_t at = text.find("peak resident memory: ");
    ASSERT_NE(at, std::string::npos) << text;
    const double peakMB = std::atof(text.c_str() + at + std::strlen("peak resident memory: "));
    EXPECT_GT(peakMB, 1.0);
    EXPECT_LT(peakMB, kLauncherBytes / (1024.0 * 1024.0)) << text;
}

TEST_F(ClinicRun, HostOptionsSendTheirCallbacksAfterTheFirstFrame) {
    Outcome r = clinic("--headless --fast --frame 64x96 --frames 3 --banner 90 --ad-ready --stats "
                   "--state-out end.json --writable-dir data");
    ASSERT_EQ(r.status, 0) << r.err;
    json end = readJson("end.json");
    EXPECT_FLOAT_EQ(end["ScalePixels"].get<float>(), 91.0f);
    EXPECT_EQ(end["userDefaults"]["isAdColonyAdAvailable"], true);
    EXPECT_NE(r.err.find("90 View Scale"), std::string::npos);
    EXPECT_NE(r.out.find("stats: frames 3,"), std::string::npos) << r.out;
    for (const char* row : {"stats: update ms per frame: mean ", "stats: draw   ms per frame: mean "}) {
        size_t at = r.out.find(row);
        ASSERT_NE(at, std::string::npos) << r.out;
        double mean = -1, median = -1, p95 = -1, max = -1;
        ASSERT_EQ(std::sscanf(r.out.c_str() + at + std::strlen(row), "%lf, median %lf, p95 %lf, max %lf", &mean,
                              &median, &p95, &max),
                  4)
            << r.out;
        EXPECT_LE(median, max);
        EXPECT_LE(p95, max);
    }
}

struct BadScript {
    const char* text;  // null: the script file does not exist
    const char* expected;
    const char* why;
};

TEST_F(ClinicRun, BadScriptsAreRefusedBeforeAnythingRuns) {
    const BadScript cases[] = {
        {"shot early\nwait 1\njump 1 2\n", "bad.script:3: unknown command \"jump\"", "unknown command"},
        {"shot early\ntap 100\n", "bad.script:2: tap needs X Y, got 1 value", "missing number"},
        {"shot early\n\ndown 1 left 2\n", "bad.script:3: X is not a number: \"left\"", "coordinate not a number"},
        {"shot early\ndrag 1 2 3 4 soon\n", "bad.script:2: SECONDS is not a number: \"soon\"", "time not a number"},
        {nullptr, "cannot read the script \"bad.script\"", "no such file"},
    };
    for (const BadScript& c : cases) {
        fs::remove_all(dir_ + "/shots");
        fs::remove_all(dir_ + "/data");
        fs::remove(dir_ + "/end.json");
        fs::remove(dir_ + "/bad.script");
        if (c.text) writeAll(dir_ + "/bad.script", c.text);
        Outcome r = clinic("--headless --fast --frame 64x96 --script bad.script --shot-dir shots "
                       "--state-out end.json --writable-dir data");
        EXPECT_EQ(r.status, 2) << c.why;
        EXPECT_NE(r.err.find(c.expected), std::string::npos) << c.why << ":\n" << r.err;
        EXPECT_NE(r.err.find("script refused; nothing was run"), std::string::npos) << c.why;
        // Nothing started: no shot, no state, no writable directory.
        EXPECT_FALSE(fs::exists(dir_ + "/shots")) << c.why;
        EXPECT_FALSE(fs::exists(dir_ + "/end.json")) << c.why;
        EXPECT_FALSE(fs::exists(dir_ + "/data")) << c.why;
    }
    // --check makes the same checks and then runs nothing, nor opens a
    // window, whether the script is good or missing.
    writeAll(dir_ + "/good.script", "wait 1\nshot one\n");
    for (const char* script : {"good.script", "bad.script"}) {
        const bool good = std::string(script) == "good.script";
        Outcome r = clinic(std::string("--check --script ") + script + " --shot-dir shots --state-out end.json "
                           "--writable-dir data", "env -u DISPLAY -u WAYLAND_DISPLAY ");
        EXPECT_EQ(r.status, good ? 0 : 2) << script << ":\n" << r.err;
        EXPECT_FALSE(fs::exists(dir_ + "/shots")) << script;
        EXPECT_FALSE(fs::exists(dir_ + "/end.json")) << script;
        EXPECT_FALSE(fs::exists(dir_ + "/data")) << script;
    }
}

TEST_F(ClinicRun, BadOptionsAreRefusedAndHelpListsTheOptions) {
    const struct {
        const char* args;
        const char* expected;
    } cases[] = {
        {"--bogus", "unknown option --bogus"},
        {"--frame 320by480", "--frame needs WIDTHxHEIGHT"},
        {"--frame 0x480", "--frame needs WIDTHxHEIGHT"},
        {"--seconds -2", "--seconds needs a number"},
        {"--frames many", "--frames needs a whole number"},
        {"--seed -1", "--seed needs a whole number"},
        {"--fill-rates 0.2,4", "--fill-rates needs CLEAR_MS,OPAQUE_NS,BLENDED_NS"},
        {"--fill-rates 0.2,4,-1", "--fill-rates needs CLEAR_MS,OPAQUE_NS,BLENDED_NS"},
        {"--fill-rates 0.2,4,5,6", "--fill-rates needs CLEAR_MS,OPAQUE_NS,BLENDED_NS"},
        {"--headless --script", "--script needs a value"},
        {"--headless extra", "unexpected argument \"extra\""},
        {"--screen ''", "--screen needs a screen class name"},
    };
    for (const auto& c : cases) {
        Outcome r = clinic(c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_NE(r.err.find(c.expected), std::string::npos) << c.args << ":\n" << r.err;
    }
    Outcome help = clinic("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* option : {"--headless", "--script", "--shot-dir", "--state-out", "--seconds", "--frames",
                               "--fast", "--writable-dir", "--seed", "--stats", "--fill-rates", "--frame", "--banner", "--ad-ready",
                               "--screen", "Exit status", "STAGE_LOG_LEVEL", "CLINIC_ANALYTICS_TRACKING_ID",
                               "SDL_VIDEODRIVER", "SDL_AUDIODRIVER", "~/.local/share/clinic"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    // Every screen of the directory, with what it is, on a line of its own.
    for (const std::string& name : GameEntry::screenNames()) {
        const std::string what = GameEntry::screenDescription(name);
        EXPECT_FALSE(what.empty()) << name << ": give its row in Classes/shell/ScreenDirectory.cpp a description";
        const size_t at = help.out.find(" " + name + " ");
        ASSERT_NE(at, std::string::npos) << name;
        const std::string line = help.out.substr(at, help.out.find('\n', at) - at);
        EXPECT_NE(line.find(what), std::string::npos) << line;
    }
}

TEST_F(ClinicRun, RunDirectlyItLogsAtInfoLevelAndItsOwnLineComesFirst) {
    Outcome r = clinic("--headless --fast --frames 3 --writable-dir data", "env -u STAGE_LOG_LEVEL ");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("I/clinic: headless"), std::string::npos) << r.err;
    // No debug line: a line that starts with "D/" (paths in other lines,
    // such as the test's own folder, may hold those two characters).
    EXPECT_NE(r.err.rfind("D/", 0), 0u) << r.err;
    EXPECT_EQ(r.err.find("\nD/"), std::string::npos) << r.err;

    // No display: the first line is clinic's, not a library's. The run has a
    // writable folder of its own: in the user's folder another program may
    // have left a temporary behind, and its removal is logged first.
    r = clinic("--frames 3 --writable-dir data",
               "env -u STAGE_LOG_LEVEL -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER ");
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.err.rfind("E/clinic: no display", 0), 0u) << r.err;
}

TEST_F(ClinicRun, ScreenOptionShowsThatScreenAndAnUnknownOneIsRefusedFirst) {
    writeAll(dir_ + "/demo.script", "wait 0.5\nshot demo\n");
    Outcome r = clinic("--headless --fast --frame 180x320 --screen ToolkitDemo --script demo.script "
                       "--shot-dir shots --state-out end.json --writable-dir data");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(readJson("end.json")["screen"], "ToolkitDemo");
    stage::Image shot;
    ASSERT_TRUE(shot.initWithFile(dir_ + "/shots/demo.png"));
    EXPECT_GT(sampledColours(shot), 20u);

    // Names are class names, exactly: nothing starts for an unknown one.
    for (const char* name : {"Nope", "toolkitdemo"}) {
        fs::remove_all(dir_ + "/data");
        fs::remove(dir_ + "/end.json");
        r = clinic(std::string("--headless --fast --frames 5 --screen ") + name +
                   " --state-out end.json --writable-dir data");
        EXPECT_EQ(r.status, 2) << name;
        EXPECT_NE(r.err.find(std::string("clinic: unknown screen \"") + name + "\""), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("ToolkitDemo"), std::string::npos) << "the known names are listed";
        EXPECT_FALSE(fs::exists(dir_ + "/end.json")) << name;
        EXPECT_FALSE(fs::exists(dir_ + "/data")) << name;
    }
}

TEST_F(ClinicRun, NoDisplayForAWindowIsItsOwnStatus) {
    // SDL's own choice without a display is a driver that shows nothing.
    Outcome r = clinic("--frames 1 --writable-dir data", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ");
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_NE(r.err.find("use --headless"), std::string::npos) << r.err;
    // Asked for a display driver that cannot start.
    r = clinic("--frame 320x480 --frames 1 --writable-dir data", "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 ");
    EXPECT_EQ(r.status, 3) << r.err;
}

TEST_F(ClinicRun, DemoScriptPlaysThroughAndShootsEveryScreenTheSameEveryTime) {
    Outcome r = clinic("--headless --fast --frame 320x480 --script '" CLINIC_DEMO_SCRIPT
                       "' --shot-dir shots --state-out end.json --writable-dir data");
    ASSERT_EQ(r.status, 0) << r.err;
    // A second fast run, in a fresh writable directory, draws the same frames:
    // nothing in a fast run follows the wall clock.
    Outcome again = clinic("--headless --fast --frame 320x480 --script '" CLINIC_DEMO_SCRIPT
                           "' --shot-dir shots-again --writable-dir data-again");
    ASSERT_EQ(again.status, 0) << again.err;
    // Every shot line of the demo wrote its picture.
    std::ifstream demo(CLINIC_DEMO_SCRIPT);
    std::string line;
    int shots = 0;
    while (std::getline(demo, line)) {
        std::istringstream words(line);
        std::string word, name;
        if (!(words >> word >> name) || word != "shot") continue;
        if (name.size() < 4 || name.substr(name.size() - 4) != ".png") name += ".png";
        EXPECT_TRUE(fs::exists(dir_ + "/shots/" + name)) << name;
        EXPECT_EQ(readAll(dir_ + "/shots/" + name), readAll(dir_ + "/shots-again/" + name)) << name;
        ++shots;
    }
    EXPECT_GT(shots, 0);
    EXPECT_FALSE(readJson("end.json")["screen"].get<std::string>().empty());
}

}  // namespace
