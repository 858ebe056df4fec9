// Patient selection: the treatment reset, the build, the out-of-step blinks,
// the wobble in turn, one choice only (the lower number where portraits
// overlap), the route to the diagnosis room and the ways back to the main
// menu during it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "HelloWorld.h"
#include "LevelScreen.h"
#include "Phase1.h"
#include "ScreensFixture.h"
#include "stage/base/Random.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/MenuItemSprite.h"
#include "stage/scene/ParticleSystem.h"
#include "stage/scene/Sprite.h"
#include "stage/scene/TransitionFade.h"
#include "stage/testing/AudioEngineProbe.h"

using stage::AudioCall;
using stage::testing::Harness;

namespace {

const float kSx = 320.0f / 768, kSy = 480.0f / 1024;
const float kL = (kSx + kSy) * 0.5f;

// Each portrait hangs from its top centre (layout units) and is 230 × 210
// pixels; its patient waits at `wait` and hops to the mirror of it.
struct Row {
    float topX, topY;
    float waitX, waitY;
};
const Row kRows[4] = {{609, 990, -271, 352}, {606, 775, -267, 350}, {605, 566, -260, 389}, {603, 327, -259, 375}};

// A point well inside portrait n (1 to 4): half-way down its picture.
stage::Point onPortrait(int n) {
    const Row& r = kRows[n - 1];
    return screens_test::layoutPoint(r.topX, r.topY - 105);
}
const stage::Point kHome = screens_test::layoutPoint(118, 823);

class PatientSelection : public screens_test::ScreensTest {
protected:
    void SetUp() override { open(); }

    void open() {
        hostCalls_.clear();
        stage::testing::AudioEngineProbe::clearHistory();
        harness_.runScene(LevelScreen::scene());
        screen_ = running<LevelScreen>();
        ASSERT_NE(screen_, nullptr);
    }

    // Children in drawing order: background, patients 1-4, shelf,
    // portraits 1-4, home menu, sparkle. (Their pictures change with their
    // animations from the first frame on.)
    stage::Sprite* patient(int n) const { return dynamic_cast<stage::Sprite*>(screen_->getChildren()[n]); }
    stage::Sprite* portrait(int n) const { return dynamic_cast<stage::Sprite*>(screen_->getChildren()[5 + n]); }
    static bool shows(stage::Sprite* s, const std::string& picture) {
        return s->getTexture() == stage::TextureCache::getInstance()->textureForKey(picture);
    }
    stage::ParticleSystem* sparkle() const {
        for (stage::Node* n : screen_->getChildren())
            if (auto* p = dynamic_cast<stage::ParticleSystem*>(n)) return p;
        return nullptr;
    }

    LevelScreen* screen_ = nullptr;
};

}  // namespace

TEST_F(PatientSelection, CreationResetsTheTreatmentAndTellsTheHost) {
    for (bool& done : Injury_Complete) done = true;
    Injection_Done = 1;
    Dust_Removed = Xray_Completed = Plucker_Tool_Completed = Pakkad_Tool_Completed = Steel_Tool_Completed = true;
    Bandage_injury_done = 2;
    Xray_Vocal = 2;
    // Kept across treatments.
    sound_flag = 0;
    Character_Selected = 3;
    bandaidSelectionCheck = true;
    Bandaid_Color_Tag = 5;

    open();
    EXPECT_EQ(hostCalls_, (std::vector<std::string>{"mainScreenFalse", "showMore", "showInterstitialAd"}));
    for (bool done : Injury_Complete) EXPECT_FALSE(done);
    EXPECT_EQ(Injection_Done, 0);
    EXPECT_FALSE(Dust_Removed || Xray_Completed || Plucker_Tool_Completed || Pakkad_Tool_Completed ||
                 Steel_Tool_Completed);
    EXPECT_EQ(Bandage_injury_done, 0);
    EXPECT_EQ(Xray_Vocal, 0);
    EXPECT_EQ(sound_flag, 0);
    EXPECT_EQ(Character_Selected, 3);
    EXPECT_TRUE(bandaidSelectionCheck);
    EXPECT_EQ(Bandaid_Color_Tag, 5);
    EXPECT_TRUE(screen_->isTouchEnabled());
    EXPECT_TRUE(screen_->isKeypadEnabled());
    bandaidSelectionCheck = false;
    Bandaid_Color_Tag = 0;
}

TEST_F(PatientSelection, BuildsEveryNodeInOrderWithItsPlaceScaleAndAnchor) {
    const auto& c = screen_->getChildren();
    ASSERT_EQ(c.size(), 12u);
    EXPECT_EQ(c[0], Harness::findByPicture(screen_, "level_bg.png"));
    EXPECT_EQ(c[5], Harness::findByPicture(screen_, "level_shelf.png"));
    // Each animation shows its first picture.
    for (int n = 1; n <= 4; ++n) {
        EXPECT_TRUE(shows(patient(n), "level_char" + std::to_string(n) + "_1.png")) << n;
        EXPECT_TRUE(shows(portrait(n), "level_character-" + std::to_string(n) + "_1.png")) << n;
    }
    stage::Node* homeMenu = Harness::findByPicture(screen_, "home.png")->getParent()->getParent();
    EXPECT_EQ(c[10], homeMenu);
    // The sparkle is drawn over everything, and waits.
    ASSERT_EQ(c[11], sparkle());
    EXPECT_EQ(sparkle()->getZOrder(), 700);
    EXPECT_FALSE(sparkle()->isActive());
    EXPECT_FLOAT_EQ(sparkle()->getPositionX(), 160);
    EXPECT_FLOAT_EQ(sparkle()->getPositionY(), 240);
    EXPECT_FLOAT_EQ(sparkle()->getScaleX(), kSx);
    EXPECT_FLOAT_EQ(sparkle()->getScaleY(), kSy);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(c[i]->getZOrder(), 0) << i;

    struct Place {
        stage::Node* node;
        float x, y;
    };
    std::vector<Place> places = {{c[0], 384, 512}, {c[5], 384, 166}, {homeMenu, 118, 823}};
    for (int n = 1; n <= 4; ++n) {
        places.push_back({patient(n), kRows[n - 1].waitX, kRows[n - 1].waitY});
        places.push_back({portrait(n), kRows[n - 1].topX, kRows[n - 1].topY});
    }
    for (const Place& p : places) {
        EXPECT_NEAR(p.node->getPositionX(), Harness::layout(p.x, p.y).x, 1e-3) << p.x;
        EXPECT_NEAR(p.node->getPositionY(), Harness::layout(p.x, p.y).y, 1e-3) << p.y;
        if (p.node != homeMenu) {
            EXPECT_FLOAT_EQ(p.node->getScaleX(), kSx);
            EXPECT_FLOAT_EQ(p.node->getScaleY(), kSy);
        }
    }
    for (int n = 1; n <= 4; ++n) {
        EXPECT_FLOAT_EQ(portrait(n)->getAnchorPoint().x, 0.5f);
        EXPECT_FLOAT_EQ(portrait(n)->getAnchorPoint().y, 1.0f);
    }
    // The home button grows in while turning once.
    stage::Node* home = Harness::findByPicture(screen_, "home.png")->getParent();
    EXPECT_LT(home->getScale(), 0.05f);
    harness_.stepSeconds(1.0);
    EXPECT_NEAR(home->getScale(), kL, 1e-3);
    EXPECT_NEAR(home->getRotation(), 360.0f, 0.1f);
}

TEST_F(PatientSelection, WaitingPatientsAnimateAndPortraitsBlinkOutOfStepByTheRandomPauses) {
    // The four pauses come from the random source, drawn in portrait order.
    const uint32_t seed = 99;
    stage::Random::getInstance()->seed(seed);
    double pause[4];
    for (double& p : pause) {
        float r = static_cast<float>(stage::Random::getInstance()->next());
        p = 1.0 + 3.0 * static_cast<double>(r) / 4294967295.0;
        ASSERT_GE(p, 1.0);
        ASSERT_LE(p, 4.0 + 1e-6);
    }
    stage::Random::getInstance()->seed(seed);
    open();

    // A waiting patient changes picture every 1.0 s.
    harness_.stepSeconds(0.5);
    EXPECT_TRUE(shows(patient(1), "level_char1_1.png"));
    harness_.stepSeconds(1.0);
    EXPECT_TRUE(shows(patient(1), "level_char1_2.png"));

    // A portrait shows picture 1 for 0.5 s, picture 2 for 0.5 s and through its
    // pause, then picture 1 again. Sample each just before and after its return.
    double now = 1.5 + 1.0 / 60;
    for (int n = 1; n <= 4; ++n) EXPECT_TRUE(shows(portrait(n), "level_character-" + std::to_string(n) + "_2.png"));
    int order[4] = {0, 1, 2, 3};
    std::sort(order, order + 4, [&](int a, int b) { return pause[a] < pause[b]; });
    for (int i : order) {
        const std::string one = "level_character-" + std::to_string(i + 1) + "_1.png";
        double back = 1.0 + pause[i];
        if (back - 0.05 > now) {
            harness_.stepSeconds(back - 0.05 - now);
            now = back - 0.05;
            EXPECT_FALSE(shows(portrait(i + 1), one)) << "portrait " << i + 1 << " before " << back;
        }
        harness_.stepSeconds(back + 0.05 - now);
        now = back + 0.05;
        EXPECT_TRUE(shows(portrait(i + 1), one)) << "portrait " << i + 1 << " after " << back;
    }
}

TEST_F(PatientSelection, PortraitsWobbleInTurnEveryTwoSeconds) {
    // At 2.2 s, 4.2 s, 6.2 s, 8.2 s and 10.2 s the portrait in turn is at -5°.
    const int turn[] = {1, 2, 3, 4, 1};
    double now = 1.0 / 60;
    for (int k = 0; k < 5; ++k) {
        double t = 2.0 * (k + 1) + 0.2;
        harness_.stepSeconds(t - now);
        now = t;
        for (int n = 1; n <= 4; ++n) {
            EXPECT_NEAR(portrait(n)->getRotation(), n == turn[k] ? -5.0f : 0.0f, 0.6f) << "t " << t << " n " << n;
        }
    }
    harness_.stepSeconds(0.6);  // -5°, 0°, +5°, 0°: absolute angles, back upright
    EXPECT_NEAR(portrait(1)->getRotation(), 0.0f, 1e-3);
}

TEST_F(PatientSelection, ChoosingAPatientSparklesBouncesThePortraitAndHopsThePatientIn) {
    harness_.stepSeconds(1.2);
    stage::testing::AudioEngineProbe::clearHistory();
    harness_.touchDown(onPortrait(3));
    EXPECT_EQ(Character_Selected, 3);
    EXPECT_EQ(stage::testing::AudioEngineProbe::effectsStarted(), std::vector<std::string>{"shop & more.mp3"});
    ASSERT_NE(sparkle(), nullptr);
    EXPECT_TRUE(sparkle()->isActive());
    EXPECT_NEAR(sparkle()->getPositionX(), Harness::layout(605, 0).x, 1e-3);
    EXPECT_NEAR(sparkle()->getPositionY(), Harness::layout(0, 566).y - 100 * kSy, 1e-3);
    harness_.touchUp(onPortrait(3));

    stage::Sprite* p = portrait(3);
    stage::Sprite* hopper = patient(3);
    const float startY = Harness::layout(-260, 389).y;
    harness_.stepSeconds(0.2 - 2.0 / 60);
    EXPECT_NEAR(p->getScaleX(), 1.1f * kSx, 1e-3);
    EXPECT_NEAR(p->getScaleY(), 1.1f * kSy, 1e-3);
    // Hop 3 of 10 at its top: 20 layout units high.
    harness_.stepSeconds(0.45 - 0.2);
    EXPECT_NEAR(hopper->getPositionY() - startY, 20 * kSy, 0.3f);
    harness_.stepSeconds(0.8 - 0.45);
    EXPECT_NEAR(p->getScaleX(), kSx, 1e-3);
    harness_.stepSeconds(3.0 - 0.8);
    EXPECT_NEAR(hopper->getPositionX(), Harness::layout(260, 389).x, 1e-3);
    EXPECT_NEAR(hopper->getPositionY(), Harness::layout(260, 389).y, 1e-3);
    // The other patients still wait off screen.
    for (int n : {1, 2, 4}) EXPECT_LT(patient(n)->getPositionX(), 0.0f) << n;
}

TEST_F(PatientSelection, OneChoiceOnlyAndTheLowerNumberWinsWhereBoxesOverlap) {
    // Hang portrait 3 a little higher, so that its top overlaps the bottom of 2.
    stage::Sprite* two = portrait(2);
    stage::Sprite* three = portrait(3);
    three->setPositionY(two->boundingBox().getMinY() + 10);
    stage::Rect box2 = two->boundingBox(), box3 = three->boundingBox();
    const stage::Point both(two->getPositionX(), box2.getMinY() + 5);
    ASSERT_TRUE(box2.containsPoint(both) && box3.containsPoint(both));

    harness_.tap(both);
    EXPECT_EQ(Character_Selected, 2);
    // Later touches on any portrait change nothing.
    for (int n : {1, 3, 4}) harness_.tap(onPortrait(n));
    EXPECT_EQ(Character_Selected, 2);
    EXPECT_EQ(stage::testing::AudioEngineProbe::effectStartCount("shop & more.mp3"), 1);
    EXPECT_EQ(patient(1)->numberOfRunningActions(), 1u) << "only its waiting animation";
}

TEST_F(PatientSelection, AfterThreeSecondsThePortraitsFreezeAndAfterAnotherPointEightTheFadeStarts) {
    harness_.tap(onPortrait(1));  // two frames
    harness_.stepSeconds(2.9);
    EXPECT_TRUE(screen_->isScheduled(STAGE_SCHEDULE_SELECTOR(LevelScreen::function_random_effect)));
    EXPECT_GT(portrait(2)->numberOfRunningActions(), 0u);
    harness_.stepSeconds(0.1);  // 3.0 s and a frame
    EXPECT_FALSE(screen_->isScheduled(STAGE_SCHEDULE_SELECTOR(LevelScreen::function_random_effect)));
    std::vector<stage::Texture2D*> frozen;
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(portrait(n)->numberOfRunningActions(), 0u) << n;
        frozen.push_back(portrait(n)->getTexture());
    }

    hostCalls_.clear();
    harness_.stepSeconds(0.7);
    EXPECT_EQ(running<LevelScreen>(), screen_);
    harness_.stepSeconds(0.1);  // 3.8 s and a frame: the fade has begun
    // A fade through black of 1.0 s towards the diagnosis room.
    auto* fade = dynamic_cast<stage::TransitionFade*>(harness_.runningScene());
    ASSERT_NE(fade, nullptr);
    ASSERT_NE(fade->getInScene(), nullptr);
    ASSERT_EQ(fade->getInScene()->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<Phase1*>(fade->getInScene()->getChildren()[0]), nullptr);
    EXPECT_EQ(hostCalls_, (std::vector<std::string>{"mainScreenFalse", "hideMore"}));
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(portrait(n)->getTexture(), frozen[n - 1]);
    harness_.stepSeconds(1.1);
    EXPECT_NE(running<Phase1>(), nullptr);
    EXPECT_EQ(Character_Selected, 1);
}

TEST_F(PatientSelection, HomeButtonAndBackKeyLeaveForTheMainMenuEvenAfterAChoice) {
    struct Case {
        const char* why;
        bool home;           // else the back key
        double afterChoice;  // seconds; negative: no choice made
    };
    const Case cases[] = {
        {"home button before any choice", true, -1},
        {"home button while the patient hops", true, 1.5},
        {"home button after the portraits froze", true, 3.4},
        {"back key before any choice", false, -1},
        {"back key while the patient hops", false, 1.0},
        {"back key after the portraits froze", false, 3.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        open();
        harness_.stepSeconds(1.1);  // the home button has grown in
        if (c.afterChoice >= 0) {
            harness_.tap(onPortrait(4));
            harness_.stepSeconds(c.afterChoice);
        }
        stage::testing::AudioEngineProbe::clearHistory();
        if (c.home) {
            harness_.tap(kHome);
            ASSERT_FALSE(stage::testing::AudioEngineProbe::effectsStarted().empty());
            EXPECT_EQ(stage::testing::AudioEngineProbe::effectsStarted()[0], "setting button.mp3");
        } else {
            harness_.pressBack();
            EXPECT_EQ(audioCount(AudioCall::Kind::StopAllEffects), 1);
        }
        harness_.stepFrames(1);
        ASSERT_NE(running<HelloWorld>(), nullptr);
        // The fade that was due never comes: it left with its screen.
        harness_.stepSeconds(5.0);
        EXPECT_NE(running<HelloWorld>(), nullptr);
        EXPECT_FALSE(harness_.runningScene()->isTransition());
    }
}

TEST_F(PatientSelection, TouchEndLogsItsPoint) {
    const stage::Point p = Harness::layout(300, 600);
    harness_.tap(p);
    char line[80];
    std::snprintf(line, sizeof line, "->applyPosition(POSX*%3.0f, POSY*%3.0f);", p.x, p.y);
    EXPECT_TRUE(harness_.log().contains(line));
    EXPECT_EQ(Character_Selected, 1) << "no portrait there";
}

TEST_F(PatientSelection, UnderASqueezeATouchMeetsThePortraitWhereItIsDrawn) {
    // The host squeezes the view to 0.92 of its height onto its bottom edge.
    harness_.runningScene()->setAnchorPoint(stage::Point(0.5f, 0.0f));
    harness_.runningScene()->setScaleY(0.92f);
    const stage::Rect box = portrait(4)->boundingBox();  // in the screen's own space
    const float x = portrait(4)->getPositionX();
    // Just above the drawn top edge: not on the portrait any more.
    harness_.tap(stage::Point(x, (box.getMaxY() + 8) * 0.92f));
    EXPECT_EQ(Character_Selected, 1);
    // Just above the drawn bottom edge: on it.
    harness_.tap(stage::Point(x, (box.getMinY() + 4) * 0.92f));
    EXPECT_EQ(Character_Selected, 4);
}
