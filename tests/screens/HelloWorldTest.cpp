// The main menu: its build, the drop-in and wobble, the buttons that work
// at once while the layer's own touches wait 3.0 s, the share picture, the
// title touch that stops the siren for good, the sound switch, the play
// button and the back key.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "HelloWorld.h"
#include "LevelScreen.h"
#include "ScreensFixture.h"
#include "stage/render/Image.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/Menu.h"
#include "stage/scene/MenuItemSprite.h"
#include "stage/scene/Sprite.h"
#include "stage/testing/AudioEngineProbe.h"

using stage::AudioCall;
using stage::testing::Harness;

namespace {

const float kL = (320.0f / 768 + 480.0f / 1024) * 0.5f;  // layout scale

// Touch points, from layout units (the window is 320 × 480).
const stage::Point kShare = screens_test::layoutPoint(250, 211);
const stage::Point kSound = screens_test::layoutPoint(400, 211);
const stage::Point kPlay = screens_test::layoutPoint(299, 485);
const stage::Point kTitle = screens_test::layoutPoint(377, 795);

class MainMenu : public screens_test::ScreensTest {
protected:
    void SetUp() override { open(); }

    void open() {
        hostCalls_.clear();
        stage::testing::AudioEngineProbe::clearHistory();
        harness_.runScene(HelloWorld::scene());
        menu_ = running<HelloWorld>();
        ASSERT_NE(menu_, nullptr);
    }

    stage::Sprite* sprite(const char* picture) const { return Harness::findByPicture(menu_, picture); }
    // The menu item whose normal picture (at creation) is `picture`.
    stage::MenuItemSprite* item(const char* picture) const {
        stage::Sprite* normal = sprite(picture);
        return normal ? dynamic_cast<stage::MenuItemSprite*>(normal->getParent()) : nullptr;
    }
    static std::string normalPicture(stage::MenuItemSprite* item) {
        auto* normal = dynamic_cast<stage::Sprite*>(item->getNormalImage());
        return normal ? normal->getFileName() : "";
    }
    static bool shows(stage::Sprite* s, const char* picture) {
        return s->getTexture() == stage::TextureCache::getInstance()->textureForKey(picture);
    }
    int shares() const {
        int n = 0;
        for (const std::string& m : hostCalls_) n += m == "SaveImageAndroidJNI";
        return n;
    }

    HelloWorld* menu_ = nullptr;
};

}  // namespace

TEST_F(MainMenu, BuildsEveryNodeInDrawingOrderAndTellsTheHost) {
    EXPECT_EQ(hostCalls_, (std::vector<std::string>{"showMore", "mainScreenTrue"}));
    EXPECT_EQ(stage::testing::AudioEngineProbe::effectsStarted(), std::vector<std::string>{"kestol doctor.mp3"});
    EXPECT_FALSE(menu_->isTouchEnabled());
    EXPECT_TRUE(menu_->isKeypadEnabled());

    // Background, strip, title, siren, sound menu, play menu, share: all at
    // z-order 0, so the share picture is drawn last.
    const auto& children = menu_->getChildren();
    ASSERT_EQ(children.size(), 7u);
    EXPECT_EQ(children[0], sprite("main_bg.png"));
    EXPECT_EQ(children[1], sprite("main_strip.png"));
    EXPECT_EQ(children[2], sprite("title_english.png"));
    EXPECT_EQ(children[3], sprite("sirence1.png"));
    EXPECT_EQ(children[4], item("Main_soundon.png")->getParent());
    EXPECT_EQ(children[5], item("main_play.png")->getParent());
    EXPECT_EQ(children[6], sprite("Share.png"));
    for (stage::Node* n : children) EXPECT_EQ(n->getZOrder(), 0);

    struct Place {
        stage::Node* node;
        float x, y;      // layout units
        float sx, sy;    // scale
    };
    const float sx = 320.0f / 768, sy = 480.0f / 1024;
    const Place places[] = {
        {children[0], 384, 512, sx, sy},
        {children[1], 379, 778, kL, kL},
        {children[2], 377, 2000, sx, sy},  // title and siren wait above the window
        {children[3], 283, 2179, sx, sy},
        {children[4], 400, 211, 1, 1},     // the buttons' menus
        {children[5], 299, 485, 1, 1},
        {children[6], 250, 211, kL, kL},
    };
    // The first frame has moved the droppers a little; compare the others.
    for (const Place& p : places) {
        if (p.node == children[2] || p.node == children[3]) {
            EXPECT_NEAR(p.node->getPositionX(), Harness::layout(p.x, p.y).x, 1e-3);
            EXPECT_GT(p.node->getPositionY(), 480.0f);
        } else {
            EXPECT_NEAR(p.node->getPositionX(), Harness::layout(p.x, p.y).x, 1e-3);
            EXPECT_NEAR(p.node->getPositionY(), Harness::layout(p.x, p.y).y, 1e-3);
        }
        EXPECT_FLOAT_EQ(p.node->getScaleX(), p.sx);
        EXPECT_FLOAT_EQ(p.node->getScaleY(), p.sy);
    }
}

TEST_F(MainMenu, TitleAndSirenDropInThenWobbleToAbsoluteAnglesWhileTheSirenAnimates) {
    stage::Sprite* title = sprite("title_english.png");
    stage::Sprite* siren = sprite("sirence1.png");
    harness_.stepSeconds(1.0);
    EXPECT_NEAR(title->getPositionY(), Harness::layout(377, 795).y, 1e-3);
    EXPECT_NEAR(siren->getPositionY(), Harness::layout(283, 954).y, 1e-3);
    // 1.2 s: at -5°; 1.4 s: back at 0°; 1.6 s: +5°; 1.8 s: 0° again.
    const struct {
        double at;
        float angle;
    } angles[] = {{1.2, -5}, {1.4, 0}, {1.6, 5}, {1.8, 0}};
    double now = 1.0 + 1.0 / 60;
    for (const auto& a : angles) {
        harness_.stepSeconds(a.at - now);
        now = a.at;
        EXPECT_NEAR(title->getRotation(), a.angle, 0.6f) << a.at;
        EXPECT_NEAR(siren->getRotation(), a.angle, 0.6f) << a.at;
    }
    // The siren's eleven pictures, 0.3 s each, round and round.
    EXPECT_TRUE(shows(siren, "sirence7.png"));  // 1.8 s is frame 7
    harness_.stepSeconds(3.3);
    EXPECT_TRUE(shows(siren, "sirence7.png"));
    harness_.stepSeconds(0.3);
    EXPECT_TRUE(shows(siren, "sirence8.png"));
}

TEST_F(MainMenu, ButtonsGrowInAndThePlayButtonPulsesEverySecond) {
    stage::MenuItemSprite* sound = item("Main_soundon.png");
    stage::MenuItemSprite* play = item("main_play.png");
    EXPECT_LT(sound->getScale(), 0.01f);
    EXPECT_LT(play->getScale(), 0.05f);
    harness_.stepSeconds(0.3);
    EXPECT_NEAR(sound->getScale(), kL, 1e-3);  // after 0.1 s wait, 0.2 s growth
    harness_.stepSeconds(0.7);
    EXPECT_NEAR(play->getScale(), kL, 0.01f);  // 1.0 s growth while turning once
    EXPECT_NEAR(play->getRotation(), 360.0f, 6.1f);
    // From 1.0 s: to 0.8 L in 0.4 s and back in 0.4 s, every second.
    harness_.stepSeconds(0.4);
    EXPECT_NEAR(play->getScale(), 0.8f * kL, 0.01f);
    harness_.stepSeconds(0.4);
    EXPECT_NEAR(play->getScale(), kL, 0.01f);
    harness_.stepSeconds(0.6);
    EXPECT_NEAR(play->getScale(), 0.8f * kL, 0.01f);
}

TEST_F(MainMenu, ButtonsWorkAtOnceButShareAndTitleWaitThreeSeconds) {
    harness_.stepSeconds(0.5);
    harness_.tap(kSound);  // still growing
    EXPECT_EQ(sound_flag, 0);
    harness_.tap(kShare);
    harness_.tap(kTitle);
    harness_.stepSeconds(2.9 - 0.5 - 6.0 / 60);
    harness_.tap(kShare);
    EXPECT_EQ(shares(), 0);
    EXPECT_EQ(stage::testing::AudioEngineProbe::effectStartCount("touch-sound.m4a"), 0);
    EXPECT_EQ(stage::testing::AudioEngineProbe::effectStartCount("kestol doctor.mp3"), 1);  // only the opening one

    harness_.stepSeconds(0.2);
    EXPECT_TRUE(menu_->isTouchEnabled());
    harness_.tap(kShare);
    EXPECT_EQ(shares(), 1);
}

TEST_F(MainMenu, SoundButtonSwitchesTheSettingVolumesAndPicture) {
    stage::MenuItemSprite* sound = item("Main_soundon.png");
    harness_.stepSeconds(0.5);
    stage::testing::AudioEngineProbe::clearHistory();

    harness_.tap(kSound);
    EXPECT_EQ(sound_flag, 0);
    EXPECT_EQ(stage::testing::AudioEngineProbe::effectStartCount("shop & more.mp3"), 1);
    EXPECT_FLOAT_EQ(lastMusicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(lastEffectsVolume(), 0.0f);
    EXPECT_EQ(normalPicture(sound), "Main_soundoff.png");
    // It bounces: 1.1 L, L, 1.1 L, L, 0.2 s each.
    harness_.stepSeconds(0.2 - 1.0 / 60);
    EXPECT_NEAR(sound->getScale(), 1.1f * kL, 0.01f);
    harness_.stepSeconds(0.6);
    EXPECT_NEAR(sound->getScale(), kL, 0.01f);

    harness_.tap(kSound);
    EXPECT_EQ(sound_flag, 1);
    EXPECT_FLOAT_EQ(lastMusicVolume(), 0.8f);
    EXPECT_FLOAT_EQ(lastEffectsVolume(), 1.0f);
    EXPECT_EQ(normalPicture(sound), "Main_soundon.png");
}

TEST_F(MainMenu, SoundSettingSurvivesLeavingAndComingBack) {
    harness_.stepSeconds(0.5);
    harness_.tap(kSound);
    ASSERT_EQ(sound_flag, 0);
    harness_.runScene(LevelScreen::scene());
    open();
    EXPECT_EQ(normalPicture(item("Main_soundon.png")), "Main_soundoff.png");
    EXPECT_FLOAT_EQ(lastMusicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(lastEffectsVolume(), 0.0f);
}

TEST_F(MainMenu, PlayButtonLeadsToPatientSelectionWithoutTransition) {
    harness_.stepSeconds(0.5);  // still growing: it works already
    hostCalls_.clear();
    harness_.tap(kPlay);
    EXPECT_EQ(stage::testing::AudioEngineProbe::effectStartCount("play button.mp3"), 1);
    ASSERT_FALSE(hostCalls_.empty());
    EXPECT_EQ(hostCalls_[0], "hideMore");
    harness_.stepFrames(1);
    EXPECT_NE(running<LevelScreen>(), nullptr);
}

TEST_F(MainMenu, ShareSavesThePictureAsksTheHostAndIgnoresASecondWithinHalfASecond) {
    harness_.stepSeconds(3.1);
    hostCalls_.clear();
    harness_.touchDown(kShare);
    // The picture is written on a worker: the host hears of it in the next
    // frame, once the file is complete under its name.
    EXPECT_TRUE(hostCalls_.empty());
    harness_.stepFrames(1);
    EXPECT_EQ(hostCalls_, std::vector<std::string>{"SaveImageAndroidJNI"});
    EXPECT_EQ(hostArgs_.back(), "Image_Save.png");
    EXPECT_EQ(stage::testing::AudioEngineProbe::effectStartCount("touch-sound.m4a"), 1);
    stage::Image saved;
    ASSERT_TRUE(saved.initWithFile(harness_.writableDir() + "/Image_Save.png"));
    EXPECT_EQ(saved.width(), 320);
    EXPECT_EQ(saved.height(), 480);
    EXPECT_FALSE(saved.hasAlpha());
    // The buttons are back at once, and the share picture bounces.
    EXPECT_TRUE(Harness::isShown(sprite("Share.png")));
    EXPECT_TRUE(Harness::isShown(item("Main_soundon.png")));
    EXPECT_TRUE(Harness::isShown(item("main_play.png")));
    harness_.stepSeconds(0.1 - 2.0 / 60);
    EXPECT_NEAR(sprite("Share.png")->getScale(), kL + 0.1f, 0.01f);
    harness_.touchUp(kShare);

    harness_.tap(kShare);  // 0.15 s after the first
    harness_.stepSeconds(0.25);
    harness_.tap(kShare);  // 0.43 s
    EXPECT_EQ(shares(), 1);
    harness_.stepSeconds(0.1);
    harness_.tap(kShare);  // past 0.5 s
    EXPECT_EQ(shares(), 2);
}

TEST_F(MainMenu, TouchingTheTitleWobblesItAndStopsTheSirenForGood) {
    stage::Sprite* title = sprite("title_english.png");
    stage::Sprite* siren = sprite("sirence1.png");
    harness_.stepSeconds(3.1);
    stage::testing::AudioEngineProbe::clearHistory();
    harness_.touchDown(kTitle);
    EXPECT_EQ(stage::testing::AudioEngineProbe::effectsStarted(), std::vector<std::string>{"kestol doctor.mp3"});
    EXPECT_FALSE(menu_->isTouchEnabled());
    stage::Texture2D* frozen = siren->getTexture();
    harness_.touchUp(kTitle);

    // The wobble runs at once, without the first wait.
    harness_.stepSeconds(0.2 - 2.0 / 60);
    EXPECT_NEAR(title->getRotation(), -5.0f, 0.6f);
    EXPECT_NEAR(siren->getRotation(), -5.0f, 0.6f);

    // Touches come back after 1.5 s: a share at 1.3 s does nothing, at 1.6 s it works.
    harness_.stepSeconds(1.3 - 0.2);
    harness_.tap(kShare);
    EXPECT_EQ(shares(), 0);
    harness_.stepSeconds(0.3);
    EXPECT_TRUE(menu_->isTouchEnabled());
    harness_.tap(kShare);
    EXPECT_EQ(shares(), 1);

    // Whatever comes later, the siren keeps the picture it showed.
    harness_.stepSeconds(5.0);
    EXPECT_EQ(siren->getTexture(), frozen);
    EXPECT_EQ(siren->numberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(title->getRotation(), 0.0f);
}

TEST_F(MainMenu, BackKeyStopsTheEffectsAndOpensTheWebView) {
    hostCalls_.clear();
    stage::testing::AudioEngineProbe::clearHistory();
    harness_.pressBack();
    EXPECT_EQ(audioCount(AudioCall::Kind::StopAllEffects), 1);
    EXPECT_TRUE(harness_.log().contains("Open Web View......"));
    EXPECT_EQ(hostCalls_, std::vector<std::string>{"getInstance"});
    harness_.stepFrames(1);
    EXPECT_EQ(running<HelloWorld>(), menu_);
}

TEST_F(MainMenu, TouchEndLogsItsPoint) {
    harness_.stepSeconds(3.1);
    harness_.tap(Harness::layout(600, 600));
    char line[80];
    stage::Point p = Harness::layout(600, 600);
    std::snprintf(line, sizeof line, "->applyPosition(POSX*%3.0f, POSY*%3.0f);", p.x, p.y);
    EXPECT_TRUE(harness_.log().contains(line));
}
