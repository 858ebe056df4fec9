// GameApp's launch, background and foreground hooks, with the host played by
// the bridge's stand-in hook (no JVM).

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameApp.h"
#include "GameState.h"
#include "SplashActivity.h"
#include "VYNSound.h"
#include "stage/audio/AudioEngine.h"
#include "stage/core/Director.h"
#include "stage/core/GLView.h"
#include "stage/platform/JniBridge.h"
#include "stage/platform/UserDefault.h"
#include "stage/scene/Scene.h"
#include "stage/testing/AudioEngineProbe.h"
#include "stage_test/Harness.h"

using stage::AudioCall;
using stage::AudioEngine;
using stage::Director;
using stage::JniBridge;
using stage::UserDefault;

namespace {

// What the host was asked, with the state of the game at that moment.
struct SeenCall {
    std::string call;  // "method(args)"
    float storedScale;
    bool storedGravityBottom;
    double frameInterval;
    float designHeight;
};

// The hook takes its snapshot while the host call is being made, since the launch goes on changing
// the store and the director afterwards. It captures this, so the object has to exist before
// app.run() and the destructor takes the hook out again before the vectors go.
class HostStandIn {
public:
    HostStandIn() {
        JniBridge::setHostStandIn([this](const JniBridge::HostCall& c) {
            std::string args;
            // Arguments are joined with no separator, so a call with "a" and "b" is recorded as
            // method(ab).
            for (const JniBridge::Arg& a : c.args) args += a.stringValue;
            UserDefault* store = UserDefault::getInstance();
            // The fallbacks differ from what a launch writes (1.0 and false), so a missing key
            // cannot pass for a written one.
            seen.push_back({c.method + "(" + args + ")", store->getFloatForKey("Scale_Ratio", -1.f),
                            store->getBoolForKey("Ad_Gravity_Bottom", true),
                            Director::getInstance()->getAnimationInterval(),
                            stage::GLView::getInstance()->getDesignResolutionSize().height});
            // Just the first argument's mark is kept, and a call without arguments counts as
            // false. One entry goes in per call, so the indexes match those of seen.
            sensitive.push_back(!c.args.empty() && c.args[0].sensitive);
        });
    }
    ~HostStandIn() { JniBridge::setHostStandIn(nullptr); }
    std::vector<std::string> calls() const {
        std::vector<std::string> out;
        for (const SeenCall& s : seen) out.push_back(s.call);
        return out;
    }
    std::vector<SeenCall> seen;
    std::vector<bool> sensitive;
};

class GameAppTest : public ::testing::Test {
protected:
    // The tracking id is read from the environment during the launch, so it has to be set before a
    // test calls run().
    void SetUp() override {
        setenv("CLINIC_ANALYTICS_TRACKING_ID", "UA-SHELL-3", 1);
        stage::testing::AudioEngineProbe::clearHistory();
    }
    void TearDown() override {
        unsetenv("CLINIC_ANALYTICS_TRACKING_ID");
        // sound_flag is a global that outlives the fixture; the sound-off test leaves it at 0.
        sound_flag = 1;
    }

    // Looks at the history since it was last cleared, so a test clears it right before the step it
    // wants to check.
    bool audioCalled(AudioCall::Kind kind) const {
        const auto& h = stage::testing::AudioEngineProbe::history();
        return std::any_of(h.begin(), h.end(), [kind](const AudioCall& c) { return c.kind == kind; });
    }

    stage::testing::Harness harness_{640.f, 1136.f};  // a 16:9 phone
};

}  // namespace

TEST_F(GameAppTest, LaunchConfiguresTellsTheHostResetsTheStoreAndShowsTheSplash) {
    // Whatever an earlier run left in the store is overwritten.
    UserDefault::getInstance()->setFloatForKey("Scale_Ratio", 0.5f);
    UserDefault::getInstance()->setBoolForKey("Ad_Gravity_Bottom", true);
    UserDefault::getInstance()->flush();

    // Installed before the launch, because the calls under test are made inside run().
    HostStandIn host;
    GameApp app;
    EXPECT_EQ(app.run(), 0);

    const std::vector<std::string> expected = {"call_multilang(13)",
                                               "setTrackerWithTrackingId(UA-SHELL-3)", "showMore()",
                                               "mainScreenTrue()"};
    // A fatal check, because the lines below index seen[0] to seen[2] and would run past the end
    // of a shorter list.
    ASSERT_EQ(host.calls(), expected);
    // The language and the tracker come before the store is reset; the
    // splash's calls after it, with the frame interval set.
    EXPECT_EQ(host.seen[0].storedScale, 0.5f);
    EXPECT_EQ(host.seen[0].designHeight, 480.f);
    EXPECT_EQ(host.seen[1].storedScale, 0.5f);
    EXPECT_EQ(host.seen[2].storedScale, 1.0f);
    EXPECT_FALSE(host.seen[2].storedGravityBottom);
    EXPECT_DOUBLE_EQ(host.seen[2].frameInterval, 1.0 / 60);
    // The tracking id is the one argument marked sensitive, and the log must not contain it.
    EXPECT_EQ(host.sensitive, (std::vector<bool>{false, true, false, false}));
    EXPECT_FALSE(harness_.log().containsFragment("UA-SHELL-3"));

    // Flushed: a fresh read of the file has the launch's values.
    UserDefault::resetInstance();
    EXPECT_EQ(UserDefault::getInstance()->getFloatForKey("Scale_Ratio", -1.f), 1.0f);
    EXPECT_FALSE(UserDefault::getInstance()->getBoolForKey("Ad_Gravity_Bottom", true));

    Director* director = Director::getInstance();
    EXPECT_EQ(director->getOpenGLView(), stage::GLView::getInstance());
    EXPECT_FALSE(director->isDisplayStats());
    // The window size is in design units, so it stays 320 × 480 although the frame is 640 × 1136.
    EXPECT_EQ(director->getWinSize().width, 320.f);
    EXPECT_EQ(director->getWinSize().height, 480.f);
    // A scene given to the director starts running in a frame, so one frame passes before the
    // running scene is looked up.
    harness_.stepFrames(1);
    stage::Scene* scene = director->getRunningScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<SplashActivity*>(scene->getChildren()[0]), nullptr);
    // The 0.5 stored before the launch must not reach the splash, which is shown after the store
    // was reset.
    EXPECT_EQ(scene->getScaleY(), 1.0f);
}

// The earlier ratios include 1.0 itself and 7.5, a value above the full height; the launch has to
// end at 1.0 whatever it finds.
TEST_F(GameAppTest, EveryLaunchRewritesTheScaleRatio) {
    for (float earlier : {0.92f, 0.02f, 1.0f, 7.5f}) {
        UserDefault::getInstance()->setFloatForKey("Scale_Ratio", earlier);
        UserDefault::getInstance()->flush();
        {
            // The inner scope ends this app before the director is reset for the next launch.
            GameApp app;
            app.run();
        }
        EXPECT_EQ(UserDefault::getInstance()->getFloatForKey("Scale_Ratio", -1.f), 1.0f) << earlier;
        // The next launch must start without the previous one's scene. The view is handed over
        // again after the reset, in the same order as in the harness's constructor.
        Director::getInstance()->reset();
        Director::getInstance()->setOpenGLView(stage::GLView::getInstance());
    }
}

TEST_F(GameAppTest, WithoutTrackingIdSettingTheTrackerGetsAnEmptyId) {
    // Undoes what SetUp set. The tracker call is still made, with an empty id, and it stays the
    // second call, after the language.
    unsetenv("CLINIC_ANALYTICS_TRACKING_ID");
    HostStandIn host;
    GameApp app;
    app.run();
    ASSERT_GE(host.calls().size(), 2u);
    EXPECT_EQ(host.calls()[1], "setTrackerWithTrackingId()");
}

// The trip to the background sets the music to a fixed 0.5 and the way back does not restore the
// earlier level, so a menu level of 0.8 ends as 0.5. Effects stay at 1.0 throughout.
TEST_F(GameAppTest, BackgroundAndForegroundWithSoundOn) {
    GameApp app;
    app.run();
    harness_.stepFrames(1);
    VYNSound::playMusic("BG.mp3", true);
    VYNSound::applyMusicVolume(0.8f);  // the main menu's sound button level
    stage::testing::AudioEngineProbe::clearHistory();

    app.applicationDidEnterBackground();
    EXPECT_TRUE(Director::getInstance()->isPaused());
    EXPECT_FLOAT_EQ(VYNSound::fetchMusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(VYNSound::fetchEffectsVolume(), 1.0f);
    EXPECT_TRUE(audioCalled(AudioCall::Kind::PauseMusic));
    EXPECT_TRUE(audioCalled(AudioCall::Kind::PauseAllEffects));

    // Cleared a second time so that the resume calls checked below can come from the return to the
    // foreground alone.
    stage::testing::AudioEngineProbe::clearHistory();
    app.applicationWillEnterForeground();
    EXPECT_FALSE(Director::getInstance()->isPaused());
    EXPECT_FLOAT_EQ(VYNSound::fetchMusicVolume(), 0.5f) << "0.8 does not survive the trip";
    EXPECT_FLOAT_EQ(VYNSound::fetchEffectsVolume(), 1.0f);
    EXPECT_TRUE(audioCalled(AudioCall::Kind::ResumeMusic));
    EXPECT_TRUE(audioCalled(AudioCall::Kind::ResumeAllEffects));
}

// With sound_flag at 0 the director still pauses and resumes, but the audio engine gets no pause
// or resume call and both volumes stay at 0. The second trip checks that the first one left
// nothing behind that turns the sound back on.
TEST_F(GameAppTest, BackgroundAndForegroundWithSoundOffStaySilentAndTouchNothing) {
    GameApp app;
    app.run();
    harness_.stepFrames(1);
    sound_flag = 0;
    VYNSound::applyMusicVolume(0.0f);
    VYNSound::applyEffectsVolume(0.0f);
    // Cleared once, ahead of the loop, so the check after it covers both trips.
    stage::testing::AudioEngineProbe::clearHistory();

    for (int trip = 0; trip < 2; ++trip) {
        app.applicationDidEnterBackground();
        EXPECT_TRUE(Director::getInstance()->isPaused());
        EXPECT_EQ(VYNSound::fetchMusicVolume(), 0.0f);
        EXPECT_EQ(VYNSound::fetchEffectsVolume(), 0.0f);
        app.applicationWillEnterForeground();
        EXPECT_FALSE(Director::getInstance()->isPaused());
        EXPECT_EQ(VYNSound::fetchMusicVolume(), 0.0f);
        EXPECT_EQ(VYNSound::fetchEffectsVolume(), 0.0f);
    }
    for (AudioCall::Kind kind : {AudioCall::Kind::PauseMusic, AudioCall::Kind::PauseAllEffects,
                                 AudioCall::Kind::ResumeMusic, AudioCall::Kind::ResumeAllEffects}) {
        EXPECT_FALSE(audioCalled(kind)) << static_cast<int>(kind);
    }
}

TEST_F(GameAppTest, SplashBackKeyOpensTheHostsWebView) {
    HostStandIn host;
    GameApp app;
    app.run();
    // The splash has to be the running scene before it can receive the back key.
    harness_.stepFrames(1);
    // Drops the launch's own calls, leaving those made by the key press. The sensitive vector is
    // not cleared, so its indexes no longer match seen's from here on.
    host.seen.clear();
    harness_.pressBack();
    EXPECT_TRUE(harness_.log().contains("Open Web View......"));
    EXPECT_EQ(host.calls(), std::vector<std::string>{"getInstance()"});
}
