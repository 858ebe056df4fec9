// The splash: its two pictures, the touch that opens the main menu (only
// where it ends counts), the music it starts and the back key.

#include <gtest/gtest.h>

#include <cstdio>

#include "HelloWorld.h"
#include "ScreensFixture.h"
#include "SplashActivity.h"
#include "stage/core/GLView.h"
#include "stage/scene/Sprite.h"
#include "stage/testing/AudioEngineProbe.h"

using stage::AudioCall;
using stage::testing::Harness;

namespace {

// Each test starts with a splash already built and running. SetUp empties the audio history and
// the harness log after that build, so later counts cover only what the test itself causes, but it
// leaves hostCalls_ alone: the first test reads the build's host calls from it, and tests about
// later calls clear it themselves.
class Splash : public screens_test::ScreensTest {
protected:
    void SetUp() override {
        harness_.runScene(SplashActivity::scene());
        splash_ = running<SplashActivity>();
        ASSERT_NE(splash_, nullptr);
        stage::testing::AudioEngineProbe::clearHistory();
        harness_.log().clear();
    }
    // Not owned, and set only by SetUp; a test that runs another splash scene does not update it,
    // so it must not be used after that.
    SplashActivity* splash_ = nullptr;
};

// On the play picture: its centre is (165.83, 73.75), its box about 117 × 61.
const stage::Point kOnPlay(166, 74);
// Well above the play picture, whose box reaches up to about 73.75 + 30.5 = 104; the (166, 120)
// case below misses by only some 16 points.
const stage::Point kOffPlay(160, 300);

}  // namespace

TEST_F(Splash, BuildsTheTwoPicturesAndAsksForTheCrossPromotion) {
    EXPECT_EQ(hostCalls_, (std::vector<std::string>{"showMore", "mainScreenTrue"}));

    stage::Sprite* splash = Harness::findByPicture(splash_, "splash_plomik_portarit.png");
    stage::Sprite* play = Harness::findByPicture(splash_, "play_portrait.png");
    ASSERT_NE(splash, nullptr);
    ASSERT_NE(play, nullptr);
    ASSERT_EQ(splash_->getChildrenCount(), 2u);
    EXPECT_EQ(splash_->getChildren()[0], splash);  // the play picture is drawn on top
    EXPECT_EQ(play->getZOrder(), 0);

    EXPECT_FLOAT_EQ(splash->getPositionX(), 155.0f);
    EXPECT_FLOAT_EQ(splash->getPositionY(), 240.0f);
    // The play picture's height comes from the window width: 236 × 320 / 1024.
    EXPECT_NEAR(play->getPositionX(), 165.833f, 1e-3);
    // Scaling by the window height would give 236 × 480 / 1024 = 110.6 instead.
    EXPECT_FLOAT_EQ(play->getPositionY(), 73.75f);
    for (stage::Sprite* s : {splash, play}) {
        EXPECT_FLOAT_EQ(s->getScaleX(), 320.0f / 768);
        EXPECT_FLOAT_EQ(s->getScaleY(), 480.0f / 1024);
    }
}

TEST_F(Splash, OnlyWhereTheTouchEndsDecides) {
    struct Case {
        const char* why;
        stage::Point down, up;
        bool opens;
        // The touch is cancelled there (the app going to the background)
        // instead of lifted.
        bool cancelled = false;
    };
    // The down and up points vary separately, so the second and third cases tell a rule based on
    // the end point from one based on the start.
    const Case cases[] = {
        {"a tap on the play picture", kOnPlay, kOnPlay, true},
        {"begins elsewhere, ends on the play picture", kOffPlay, kOnPlay, true},
        {"begins on the play picture, ends elsewhere", kOnPlay, kOffPlay, false},
        {"a tap beside the picture", {166, 120}, {166, 120}, false},
        {"cancelled on the play picture", kOnPlay, kOnPlay, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        harness_.runScene(SplashActivity::scene());  // each case on a fresh splash
        stage::testing::AudioEngineProbe::clearHistory();
        harness_.log().clear();
        harness_.touchDown(c.down);
        harness_.touchMove(c.up);
        if (c.cancelled) {
            harness_.touchCancel(c.up);
        } else {
            harness_.touchUp(c.up);
        }
        harness_.stepFrames(1);

        char point[64];
        // A lift on the play picture gives "ccp(POSX*166,POSY*74)". The line is expected for lifts
        // that miss the picture too, and is absent only when the touch is cancelled.
        std::snprintf(point, sizeof point, "ccp(POSX*%2.0f,POSY*%2.0f)", c.up.x, c.up.y);
        EXPECT_EQ(harness_.log().contains(point), !c.cancelled);
        EXPECT_EQ(harness_.log().contains("method called"), c.opens);
        EXPECT_EQ(running<HelloWorld>() != nullptr, c.opens);
        // Together with the line above, this requires exactly one of the two screens to be
        // running.
        EXPECT_EQ(running<SplashActivity>() != nullptr, !c.opens);
        EXPECT_EQ(audioCount(AudioCall::Kind::PlayMusic), c.opens ? 1 : 0);
    }
}

TEST_F(Splash, StartsTheMusicLoopingAtFourFifthsWhateverTheSoundSetting) {
    for (int flag : {1, 0}) {
        SCOPED_TRACE(flag);
        sound_flag = flag;
        harness_.runScene(SplashActivity::scene());
        // Cleared after the splash is built, so that entry 0 is the first audio call the tap
        // causes.
        stage::testing::AudioEngineProbe::clearHistory();
        harness_.tap(kOnPlay);
        harness_.stepFrames(1);

        const auto& h = stage::testing::AudioEngineProbe::history();
        // Guards the indexing below; further calls may follow the first two.
        ASSERT_GE(h.size(), 2u);
        EXPECT_EQ(h[0].kind, AudioCall::Kind::PlayMusic);
        EXPECT_EQ(h[0].file, "BG.mp3");
        EXPECT_TRUE(h[0].loop);
        EXPECT_EQ(h[1].kind, AudioCall::Kind::SetMusicVolume);
        EXPECT_FLOAT_EQ(h[1].volume, 0.8f);
        EXPECT_EQ(audioCount(AudioCall::Kind::StopMusic), 0);
    }
}

TEST_F(Splash, BackKeyOpensTheHostsWebViewAndTheSplashStays) {
    hostCalls_.clear();
    harness_.pressBack();
    harness_.stepFrames(1);
    EXPECT_TRUE(harness_.log().contains("Open Web View......"));
    EXPECT_EQ(hostCalls_, (std::vector<std::string>{"getInstance"}));
    // Compares the pointer, so a splash rebuilt in its place would fail as well.
    EXPECT_EQ(running<SplashActivity>(), splash_);
}

TEST_F(Splash, TwoTouchesEndingOnPlayInOneFrameOpenOneMainMenu) {
    hostCalls_.clear();
    stage::GLView* view = stage::GLView::getInstance();
    // The view is fed directly and takes frame pixels, not the design points that the harness's
    // touch calls accept.
    stage::Point px = harness_.designToFramePixel(kOnPlay);
    // The first touch is lifted before the second begins, and no frame is stepped between them, so
    // both end while the splash is still up.
    for (int id : {0, 1}) {
        view->handleTouchesBegin(1, &id, &px.x, &px.y);
        view->handleTouchesEnd(1, &id, &px.x, &px.y);
    }
    harness_.stepFrames(2);
    EXPECT_NE(running<HelloWorld>(), nullptr);
    // The main menu's build makes these same two host calls; a second menu would repeat the pair.
    EXPECT_EQ(hostCalls_, (std::vector<std::string>{"showMore", "mainScreenTrue"})) << "built once";
    EXPECT_EQ(audioCount(AudioCall::Kind::PlayMusic), 1);
}
