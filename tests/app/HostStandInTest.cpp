// The host stand-in: host calls logged, a picture "saved to the gallery" by
// copying it from the writable directory into the pictures folder beside it,
// and the share callback coming back on the next frame.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "HostStandIn.h"
#include "stage/base/Log.h"
#include "stage/platform/FileUtils.h"
#include "stage/platform/JniBridge.h"
#include "stage/render/Image.h"
#include "TestFiles.h"

namespace fs = std::filesystem;

namespace {

const char* kJni = "com/nalvek/tarsel/jni/AndroidJNI";
// JNI signature of a method that takes one String and returns nothing; the calls below that pass a
// single string argument share it.
const char* kTakesString = "(Ljava/lang/String;)V";

// Gives each test its own directory tree under /tmp. The writable directory sits one level below
// root_, because the pictures folder is named by adding "-pictures/" to the writable path: it
// lands beside "data", still inside root_, and TearDown removes both at once.
class HostStandInTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the X's in place, so this has to be a modifiable array and not a
        // pointer to a literal.
        char tmpl[] = "/tmp/clinic-host-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root_ = tmpl;
        writable_ = root_ + "/data";
        // FileUtils is reached through one shared instance, so the path set for an earlier test
        // would still be in force here without this call.
        stage::FileUtils::getInstance()->setWritablePath(writable_);
        fs::create_directories(writable_);
    }
    void TearDown() override {
        // With an error_code, remove_all reports a failure through it instead of throwing out of
        // the teardown.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    std::string root_, writable_;
};

TEST_F(HostStandInTest, PicturesFolderSitsBesideTheWritableDirectory) {
    EXPECT_EQ(HostStandIn::picturesDir(), writable_ + "-pictures/");
}

TEST_F(HostStandInTest, SaveCopiesThePictureAndKeepsEarlierOnes) {
    writeAll(writable_ + "/Image_Save.png", "first");
    std::string saved;
    ASSERT_TRUE(HostStandIn::savePicture("Image_Save.png", saved));
    EXPECT_EQ(saved, writable_ + "-pictures/Image_Save.png");
    writeAll(writable_ + "/Image_Save.png", "second");
    ASSERT_TRUE(HostStandIn::savePicture("Image_Save.png", saved));
    // The first copy holds the plain name, so the second gets "-2" before the extension, and saved
    // is rewritten to the name really used.
    EXPECT_EQ(saved, writable_ + "-pictures/Image_Save-2.png");
    EXPECT_EQ(readAll(writable_ + "-pictures/Image_Save.png"), "first");
    EXPECT_EQ(readAll(writable_ + "-pictures/Image_Save-2.png"), "second");
    // The original stays where the game put it.
    EXPECT_EQ(readAll(writable_ + "/Image_Save.png"), "second");
}

TEST_F(HostStandInTest, TemporariesOfAKilledCopyAreSweptFromThePicturesFolder) {
    // Makes a process id that belongs to no running process: the child exits at once and waitpid
    // reaps it. Until it is reaped it stays a zombie, whose id still counts as existing.
    pid_t dead = fork();
    // _exit skips the exit handlers and stdio flushing that the child inherited from the test
    // program.
    if (dead == 0) _exit(0);
    ASSERT_GT(dead, 0);
    waitpid(dead, nullptr, 0);
    const std::string dir = HostStandIn::picturesDir();
    fs::create_directories(dir);
    // A temporary's name ends in the id of the process writing it, which is how install() tells an
    // abandoned copy from one under way. Both files must exist before install() runs.
    const std::string left = dir + "Image_Save.png.1.tmp." + std::to_string(dead);
    const std::string ours = dir + "Image_Save.png.2.tmp." + std::to_string(getpid());
    writeAll(left, "half a picture");
    writeAll(ours, "a copy under way");
    HostStandIn host;
    host.install();
    EXPECT_FALSE(fs::exists(left));
    EXPECT_TRUE(fs::exists(ours)) << "a live process's temporary stays";
    host.uninstall();
}

TEST_F(HostStandInTest, APictureLargerThanAnyThePictureLoaderTakesIsNotCopied) {
    // Sparse: a PNG signature, then zeros, one byte over the largest picture.
    const std::string source = writable_ + "/Image_Save.png";
    writeAll(source, "\x89PNG\r\n\x1a\n");
    // One byte over is the smallest size that must be refused.
    fs::resize_file(source, stage::Image::kMaxFileBytes + 1);
    stage::LogCapture cap;
    std::string saved;
    EXPECT_FALSE(HostStandIn::savePicture("Image_Save.png", saved));
    EXPECT_TRUE(cap.containsFragment("larger than any picture; nothing saved"));
    EXPECT_FALSE(fs::exists(writable_ + "-pictures/Image_Save.png"));
}

TEST_F(HostStandInTest, RefusesNamesOutsideTheWritableDirectoryAndMissingPictures) {
    // This file and sub/x.png really exist, so their refusal below comes from the form of the name
    // and not from a missing file.
    writeAll(root_ + "/secret.png", "not the game's");
    fs::create_directories(writable_ + "/sub");
    writeAll(writable_ + "/sub/x.png", "x");
    const char* names[] = {"../secret.png", "sub/x.png", "/etc/passwd", "..", ".", "", "sub", "missing.png"};
    for (const char* name : names) {
        std::string saved;
        EXPECT_FALSE(HostStandIn::savePicture(name, saved)) << name;
    }
    EXPECT_FALSE(fs::exists(writable_ + "-pictures/secret.png"));
    EXPECT_FALSE(fs::exists(writable_ + "-pictures/x.png"));
}

TEST_F(HostStandInTest, HostCallIsLoggedAndShareCallbackComesOnTheNextFrame) {
    writeAll(writable_ + "/Image_Save.png", "picture");
    HostStandIn host;
    host.install();
    std::vector<std::string> shown;
    host.onPictureSaved([&](const std::string& path) { shown.push_back(path); });
    stage::LogCapture log;
    // The call is made during frame 4, so its callback is due at beforeFrame(5), and frame 6 must
    // not repeat it.
    host.beforeFrame(4);
    EXPECT_EQ(stage::JniBridge::callStaticMethod(kJni, "SaveImageAndroidJNI", kTakesString,
                                                 {stage::JniBridge::Arg::ofString("Image_Save.png")}),
              stage::JniBridge::CallResult::PassedToStandIn);
    EXPECT_TRUE(log.contains(
        "host call: class com/nalvek/tarsel/jni/AndroidJNI, method SaveImageAndroidJNI, argument \"Image_Save.png\""));
    ASSERT_EQ(host.calls().size(), 1u);
    EXPECT_EQ(host.calls()[0], "com/nalvek/tarsel/jni/AndroidJNI.SaveImageAndroidJNI(\"Image_Save.png\")");
    EXPECT_TRUE(fs::exists(writable_ + "-pictures/Image_Save.png"));
    // Where the picture went is shown, and logged above the host calls' level,
    // so that a quiet log still tells the player.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(fs::path(shown[0]), fs::path(writable_ + "-pictures/Image_Save.png"));
    // rfind with position 0 is a prefix test. The loop would pass if no line matched, so the
    // contains() checks before and after it prove that both lines were logged.
    for (const stage::LogLine& line : log.lines()) {
        if (line.text.rfind("host call:", 0) == 0) {
            EXPECT_EQ(line.priority, stage::LogPriority::Debug) << line.text;
        }
        if (line.text.rfind("picture saved to ", 0) == 0) {
            EXPECT_EQ(line.priority, stage::LogPriority::Info);
        }
    }
    EXPECT_TRUE(log.contains("picture saved to " + shown[0]));
    EXPECT_FALSE(log.contains("Sharing Done"));
    host.beforeFrame(5);
    EXPECT_EQ(log.count("Sharing Done"), 1);
    host.beforeFrame(6);
    EXPECT_EQ(log.count("Sharing Done"), 1);
}

TEST_F(HostStandInTest, FailedSaveIsNotReportedAsShared) {
    HostStandIn host;
    host.install();
    stage::LogCapture log;
    // Two different failures: this name is refused for its form, while the next is a valid name
    // with no file behind it. Each leaves its own message, and two frames then pass to give a
    // wrong callback time to show up.
    stage::JniBridge::callStaticMethod(kJni, "SaveImageAndroidJNI", kTakesString,
                                       {stage::JniBridge::Arg::ofString("../secret.png")});
    stage::JniBridge::callStaticMethod(kJni, "SaveImageAndroidJNI", kTakesString,
                                       {stage::JniBridge::Arg::ofString("Image_Save.png")});
    host.beforeFrame(1);
    host.beforeFrame(2);
    EXPECT_FALSE(log.contains("Sharing Done"));
    EXPECT_TRUE(log.containsFragment("is not a file name in the writable directory"));
    EXPECT_TRUE(log.containsFragment("cannot read"));
}

TEST_F(HostStandInTest, SensitiveArgumentsAreNotLogged) {
    HostStandIn host;
    host.install();
    stage::LogCapture log;
    // The argument is marked sensitive where it is built, and the log line keeps the class and
    // method but prints <hidden> for the value.
    stage::JniBridge::callStaticMethod("org/tarsel/lib/TarselGoogleAnalytics", "setTrackerWithTrackingId",
                                       kTakesString, {stage::JniBridge::Arg::ofSensitiveString("UA-SECRET-1")});
    EXPECT_FALSE(log.containsFragment("UA-SECRET-1"));
    EXPECT_TRUE(log.containsFragment("method setTrackerWithTrackingId, argument <hidden>"));
}

}  // namespace
