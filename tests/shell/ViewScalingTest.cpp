// The host's view-scale callback: the running scene squeezed in 0.5 s onto
// one edge, the ratio stored once, and every later scene shown with it.

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "GameState.h"
#include "HostCallbacks.h"
#include "stage/core/Director.h"
#include "stage/core/GLView.h"
#include "stage/platform/UserDefault.h"
#include "stage/scene/Layer.h"
#include "stage/scene/Scene.h"
#include "stage_test/Harness.h"

using stage::Director;
using stage::Scene;
using stage::UserDefault;

namespace {

Scene* sceneWithLayer() {
    Scene* scene = Scene::create();
    scene->addChild(stage::Layer::create());
    return scene;
}

// The store is filled before the first scene runs, because a scene takes its scale from the stored
// ratio when it is shown. Each test therefore starts at scale 1.0 with the banner flag off, and
// with the ratio already in the store.
class ViewScalingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // As the launch leaves it.
        store()->setFloatForKey("Scale_Ratio", 1.0f);
        store()->setBoolForKey("Ad_Gravity_Bottom", false);
        store()->flush();
        harness_.runScene(sceneWithLayer());
    }
    // ScalePixels is a global written by the callback, so it would carry over into the next test.
    void TearDown() override { ScalePixels = 100.0f; }

    static UserDefault* store() { return UserDefault::getInstance(); }
    Scene* running() const { return harness_.runningScene(); }

    stage::testing::Harness harness_;
};

}  // namespace

// For the values 0, 50 and 90 the ratio is the number plus 2, over 100, while ScalePixels is the
// number plus 1: "90" gives 0.92 and 91. Both are set during the callback, before a frame has
// passed; the scene itself gets there over the following frames.
TEST_F(ViewScalingTest, NinetySqueezesTheSceneOntoItsBottomEdgeInHalfASecond) {
    HostCallbacks::ScaleMyView("90");
    EXPECT_EQ(ScalePixels, 91.0f);
    EXPECT_TRUE(harness_.log().contains("Scale :e 91.000000"));
    EXPECT_EQ(harness_.log().count("Scale : 0.920000"), 2);
    EXPECT_TRUE(harness_.log().contains("90 View Scale"));
    EXPECT_EQ(store()->getFloatForKey("Scale_Ratio"), 0.92f);
    // Scaling works around the anchor point, so y = 0 is what holds the bottom edge in place.
    EXPECT_EQ(running()->getAnchorPoint().x, 0.5f);
    EXPECT_EQ(running()->getAnchorPoint().y, 0.0f);

    harness_.stepFrames(15);  // halfway
    EXPECT_GT(running()->getScaleY(), 0.92f);
    EXPECT_LT(running()->getScaleY(), 1.0f);
    // 15 + 16 = 31 frames: 30 make up the 0.5 s at 60 frames a second, and one is to spare so that
    // the squeeze has surely ended.
    harness_.stepFrames(16);
    EXPECT_EQ(running()->getScaleY(), 0.92f);
    EXPECT_EQ(running()->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(running()->boundingBox().origin.y, 0.0f) << "the bottom edge stays put";

    // The next scene starts squeezed; the one it replaced is back at 1.0.
    Scene* old = running();
    // The extra reference keeps the old scene alive after it is replaced, so that its scale can
    // still be read; the release at the end balances it.
    old->retain();
    harness_.runScene(sceneWithLayer());
    EXPECT_EQ(running()->getScaleY(), 0.92f);
    EXPECT_EQ(running()->getAnchorPoint().y, 0.0f);
    EXPECT_EQ(old->getScaleY(), 1.0f);
    old->release();
}

TEST_F(ViewScalingTest, TheSameValueTwiceNeitherAnimatesNorWrites) {
    HostCallbacks::ScaleMyView("90");
    // The first squeeze has to finish, or its own action would be counted below.
    harness_.stepFrames(31);
    // A value the callback would overwrite if it wrote again.
    store()->setFloatForKey("Scale_Ratio", 0.5f);
    // The store now says 0.5 and the scene stands at 0.92. Since nothing is written, the callback
    // cannot be deciding from the stored ratio.
    HostCallbacks::ScaleMyView("90");
    EXPECT_EQ(running()->numberOfRunningActions(), 0u);
    EXPECT_EQ(store()->getFloatForKey("Scale_Ratio"), 0.5f);
}

// A second callback has to replace the action of the first, not run beside it. In the first row
// the scene is still at 1.0 when "99" arrives, so a comparison with the current scale alone would
// find nothing to do and let the earlier squeeze run to its end.
TEST_F(ViewScalingTest, OfTwoCallbacksInOneFrameTheLastWins) {
    const struct {
        const char* why;
        const char* first;
        const char* second;
        int framesBetween;
        float ratio;
    } cases[] = {
        {"squeezed to 8 %, then the full height", "-10", "99", 0, 1.0f},
        {"90, then 50", "90", "50", 0, 0.52f},
        {"50, then back to 90 while the first still runs", "50", "90", 10, 0.92f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        harness_.runScene(sceneWithLayer());
        HostCallbacks::ScaleMyView(c.first);
        // With 0 frames between them both callbacks fall in the same frame; 10 frames are a third
        // of the 0.5 s squeeze.
        harness_.stepFrames(c.framesBetween);
        HostCallbacks::ScaleMyView(c.second);
        // One action, not two: the earlier one has been stopped.
        EXPECT_EQ(running()->numberOfRunningActions(), 1u);
        harness_.stepFrames(31);
        EXPECT_FLOAT_EQ(running()->getScaleY(), c.ratio);
        EXPECT_FLOAT_EQ(store()->getFloatForKey("Scale_Ratio"), c.ratio);
        // Back to the launch's full height for the next row.
        HostCallbacks::ScaleMyView("99");
        // The return to full height has to finish too, so that the next row does not start from a
        // ratio still on its way.
        harness_.stepFrames(31);
    }
}

TEST_F(ViewScalingTest, NinetyNineAndAboveMeanTheFullHeight) {
    // A marker: the scene stands at 1.0, so these values call for no change and 0.5 must survive
    // all of them.
    store()->setFloatForKey("Scale_Ratio", 0.5f);
    // The ratio is capped at 1.0, so 100 and 250 do not stretch the scene beyond the full height.
    for (const char* value : {"99", "100", "250"}) {
        HostCallbacks::ScaleMyView(value);
        EXPECT_EQ(running()->numberOfRunningActions(), 0u) << value;
        EXPECT_EQ(store()->getFloatForKey("Scale_Ratio"), 0.5f) << value;
        EXPECT_EQ(running()->getScaleY(), 1.0f) << value;
    }
    // One log line for each of the three values, against two in the test where the scene is
    // squeezed.
    EXPECT_EQ(harness_.log().count("Scale : 1.000000"), 3);

    // From a squeezed scene, "99" brings it back to exactly 1.0.
    HostCallbacks::ScaleMyView("90");
    harness_.stepFrames(31);
    HostCallbacks::ScaleMyView("99");
    // The store has the new ratio at once, while the scene needs the frames below to reach it.
    EXPECT_EQ(store()->getFloatForKey("Scale_Ratio"), 1.0f);
    harness_.stepFrames(31);
    EXPECT_FLOAT_EQ(running()->getScaleY(), 1.0f);
}

// Text that starts with no number counts as 0, which gives ScalePixels 0 + 1 = 1 and a ratio of
// 0.02. That is why "0" later in this test is the same value as "banner".
TEST_F(ViewScalingTest, TextWithoutDigitsGivesTwoPercent) {
    HostCallbacks::ScaleMyView("banner");
    EXPECT_EQ(ScalePixels, 1.0f);
    EXPECT_TRUE(harness_.log().contains("0 View Scale"));
    EXPECT_EQ(store()->getFloatForKey("Scale_Ratio"), 0.02f);
    harness_.stepFrames(31);
    EXPECT_NEAR(running()->getScaleY(), 0.02f, 1e-6);
    // The squeeze may end a rounding step off 0.02: still the same value.
    store()->setFloatForKey("Scale_Ratio", 0.5f);
    HostCallbacks::ScaleMyView("0");
    EXPECT_EQ(running()->numberOfRunningActions(), 0u);
    EXPECT_EQ(store()->getFloatForKey("Scale_Ratio"), 0.5f);
}

// The flag decides the edge for the running scene only. A scene shown later is anchored at its
// bottom even though the flag is still set.
TEST_F(ViewScalingTest, BannerAtTheBottomKeepsTheTopEdgeButTheNextSceneSitsOnItsBottom) {
    store()->setBoolForKey("Ad_Gravity_Bottom", true);
    HostCallbacks::ScaleMyView("90");
    EXPECT_FALSE(harness_.log().containsFragment("Scale :e"));
    EXPECT_EQ(running()->getAnchorPoint().y, 1.0f);
    harness_.stepFrames(31);
    EXPECT_EQ(running()->getScaleY(), 0.92f);
    // At 0.92 the box is 441.6 high and starts at 38.4, which puts its top at 480.
    stage::Rect box = running()->boundingBox();
    EXPECT_FLOAT_EQ(box.origin.y + box.size.height, 480.0f) << "the top edge stays put";

    harness_.runScene(sceneWithLayer());
    EXPECT_EQ(running()->getAnchorPoint().y, 0.0f);
    EXPECT_EQ(running()->getScaleY(), 0.92f);
    EXPECT_FLOAT_EQ(running()->boundingBox().origin.y, 0.0f);
}

TEST_F(ViewScalingTest, BeforeTheFirstFrameTheWaitingSceneIsSqueezed) {
    // After the reset and runWithScene the scene is waiting as the next one and none is running
    // yet; the callback has to find it there.
    Director::getInstance()->reset();
    Director::getInstance()->setOpenGLView(stage::GLView::getInstance());
    Director::getInstance()->runWithScene(sceneWithLayer());
    ASSERT_EQ(Director::getInstance()->getRunningScene(), nullptr);
    HostCallbacks::ScaleMyView("90");
    EXPECT_EQ(store()->getFloatForKey("Scale_Ratio"), 0.92f);
    // One frame brings the waiting scene on, and 31 are for the squeeze.
    harness_.stepFrames(32);
    EXPECT_EQ(running()->getScaleY(), 0.92f);
}

// The reset leaves neither a running nor a waiting scene. ScalePixels still changes, but the
// stored ratio keeps the 1.0 from SetUp.
TEST_F(ViewScalingTest, WithNoSceneAtAllOnlyTheValueIsKept) {
    Director::getInstance()->reset();
    HostCallbacks::ScaleMyView("90");
    EXPECT_EQ(ScalePixels, 91.0f);
    EXPECT_TRUE(harness_.log().containsFragment("no scene to scale"));
    EXPECT_EQ(store()->getFloatForKey("Scale_Ratio"), 1.0f);
}

TEST_F(ViewScalingTest, HugeValuesDoNotWrap) {
    HostCallbacks::ScaleMyView(std::string(400, '9'));
    // Parsing stops at 2147483647, and adding 1 to that as an int would overflow. The sum
    // 2147483648 is a power of two, so a float holds it exactly.
    EXPECT_EQ(ScalePixels, 2147483648.0f);  // INT_MAX + 1, computed without overflow
    EXPECT_TRUE(harness_.log().contains("2147483647 View Scale"));
    HostCallbacks::ScaleMyView("-99999999999");
    // The text saturates at -2147483648 and 1 is added. Floats of this size are 128 apart, so the
    // expected literal is itself rounded to -2147483648.
    EXPECT_EQ(ScalePixels, -2147483647.0f);
}

// Needs no fixture, as the parser gets a string and returns a number without a scene or the store.
TEST(ScaleMyViewParsing, LeadingIntegerLikeAtoiWithoutOverflow) {
    struct Case {
        std::string text;
        int n;
        const char* why;
    };
    // Some literals are split because an escape would take in the digit after it: "\05" is one
    // character, but "\0" "5" is two. That row also passes its length, 3, since a string built
    // from the bare literal would end at the NUL.
    const Case cases[] = {
        {"90", 90, "plain"},
        {"0", 0, "zero"},
        {"007", 7, "leading zeros"},
        {"  \t\n90", 90, "leading white space is skipped"},
        {"+12", 12, "plus sign"},
        {"-3", -3, "minus sign"},
        {"12abc", 12, "digits then text"},
        {"9 1", 9, "the number ends at a space"},
        {"abc", 0, "no digits"},
        {"", 0, "empty"},
        {"-", 0, "a sign alone"},
        {"+-5", 0, "two signs"},
        {"2147483647", INT_MAX, "largest int"},
        {"2147483648", INT_MAX, "one past: saturates"},
        {"-2147483648", INT_MIN, "smallest int"},
        {"-2147483649", INT_MIN, "one below: saturates"},
        {std::string(10000, '7'), INT_MAX, "ten thousand digits"},
        {std::string("4\0" "5", 3), 4, "an embedded NUL ends the number"},
        {"9\xff\xfe", 9, "invalid UTF-8 after the digits"},
        {"\xc3\xa9" "5", 0, "a non-ASCII letter first"},
        {"\xd9\xa9\xd9\xa0", 0, "Arabic-Indic digits are not digits"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HostCallbacks::parseLeadingInteger(c.text), c.n) << c.why;
    }
}
