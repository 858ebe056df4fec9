// VYNEntryAction's eleven effects on sprites, menu items and menus, stepped
// through the frame loop on a 320 × 480 window (W / 768 = 0.41667,
// H / 1024 = 0.46875, layout scale L = 0.44271).
#include <gtest/gtest.h>

#include <string>

#include "ToolkitFixtures.h"
#include "VYNActionEffects.h"
#include "VYNButton.h"
#include "VYNButtonImage.h"
#include "VYNImage.h"

using toolkit_test::ToolkitScene;

namespace {

// Each test starts one entry effect on a fresh node, steps the harness frame by frame and compares
// position, scale and running-action count with values worked out by hand. The fixture makes a new
// scene and one sprite at (100, 200) before each test, so the expected numbers all start there.
// Frame counts stand for time at sixty to the second: 15 frames are 0.25 s. The moves are covered
// first, then pulse, shake and jelly, and last the numbers outside 0..10, the null node and a
// second window.
const float W = 320.f, H = 480.f;
// The layout scale is the mean of the two axis ratios, (0.41667 + 0.46875) / 2. Scale effects are
// measured against it, while the shake offsets use the ratio of their own axis.
const float kL = (320.f / 768.f + 480.f / 1024.f) * 0.5f;

class EntryEffects : public ::testing::Test, public ToolkitScene {
protected:
    // The picture has to be on disk before imageAdd reads it by name, so the write comes first.
    void SetUp() override {
        toolkit_test::writeSolid(harness.writableDir(), "e_node.png", 20, 20, {9, 9, 9, 255});
        node = VYNImage::imageAdd(scene, "e_node.png", 100, 200);
    }
    // Both axes use non-fatal checks, so a failing case still reports x and y and the later cases
    // still run. The tolerance takes up the rounding of stepped moves.
    void expectAt(stage::Node* n, float x, float y, const std::string& why) {
        EXPECT_NEAR(n->getPositionX(), x, 1e-3) << why;
        EXPECT_NEAR(n->getPositionY(), y, 1e-3) << why;
    }
    VYNImage* node = nullptr;
};

TEST_F(EntryEffects, MovesPlaceTheNodeThenGoAfterTheDelay) {
    struct Case {
        int effect;
        float startX, startY;  // right after the call
        float endX, endY;      // after delay + duration
        const char* why;
    };
    const Case cases[] = {
        {0, 100, 200 + H, 100, 200, "enters from above"},
        {1, 100, 200 - H, 100, 200, "enters from below"},
        {2, 100 - W, 200, 100, 200, "enters from the left"},
        {3, 100 + W, 200, 100, 200, "enters from the right (bounce)"},
        {4, 100, 200, 100, 200 + H, "leaves upwards and stays"},
        {5, 100, 200, 100, 200 - H, "leaves downwards"},
        {6, 100, 200, 100 - W, 200, "leaves to the left"},
        {7, 100, 200, 100 + W, 200, "leaves to the right"},
    };
    // The cases share one node, and the leaving effects end with it outside the window, for
    // instance at y = 680 after effect 4. It is therefore stopped and put back at (100, 200)
    // before each call.
    for (const Case& c : cases) {
        node->stopAllActions();
        node->applyPosition(100, 200);
        // The four-argument form takes duration, then delay, then effect: 0.5 s is 30 frames and
        // 0.25 s is 15. Swapping the two times would make the node move during the first check.
        VYNActionEffects::VYNEntryAction(node, 0.5f, 0.25f, c.effect);
        expectAt(node, c.startX, c.startY, std::string(c.why) + ", at once");
        harness.stepFrames(15);  // the delay: nothing moves yet
        expectAt(node, c.startX, c.startY, std::string(c.why) + ", during the delay");
        harness.stepFrames(30);  // the duration
        expectAt(node, c.endX, c.endY, std::string(c.why) + ", at the end");
        harness.stepFrames(30);
        expectAt(node, c.endX, c.endY, std::string(c.why) + ", afterwards");
        // The action must be gone and not merely idle, otherwise a later move of the node could be
        // overwritten by it.
        EXPECT_EQ(node->fetchRunAction(), 0u) << c.why;
    }
}

TEST_F(EntryEffects, EnterWithZeroDurationIsBackAtOnce) {
    // With two arguments the number is the effect, not a duration. The node is still placed at y =
    // 680 by the call itself and needs one frame to come back.
    VYNActionEffects::VYNEntryAction(node, 0);
    expectAt(node, 100, 200 + H, "placed above the window");
    harness.stepFrames(1);
    expectAt(node, 100, 200, "back in the first frame");
}

TEST_F(EntryEffects, PulseOnAMenuItemShrinksAndRestoresTheLayoutScale) {
    VYNButtonImage* item = VYNButtonImage::imageAdd("e_node.png", "e_node.png");
    VYNButton::btnAdd(item, scene, 0, 0, nullptr);
    // The pulse ends at the layout scale, so the item is given that scale first and ends as it
    // began.
    item->applyScale(kL);
    VYNActionEffects::VYNEntryAction(item, 0.4f, 8);
    // The duration covers one half of the pulse: 0.4 s is 24 frames down to 0.8 × 0.44271 =
    // 0.35417, and another 24 frames lead back up.
    harness.stepFrames(24);
    EXPECT_NEAR(item->fetchScaleX(), 0.8f * kL, 1e-4);
    EXPECT_NEAR(item->fetchScaleY(), 0.8f * kL, 1e-4);
    harness.stepFrames(12);
    // At frame 36 the item is halfway through growing back, so its scale only has to lie above the
    // low point.
    EXPECT_GT(item->fetchScale(), 0.8f * kL);
    EXPECT_EQ(item->fetchRunAction(), 1u);  // still running at 0.6 s
    harness.stepFrames(12);
    EXPECT_NEAR(item->fetchScale(), kL, 1e-4);
    // The count is read one frame after the last target is reached, which leaves room for a time
    // sum that falls just short of 0.8 s.
    harness.stepFrames(1);
    EXPECT_EQ(item->fetchRunAction(), 0u);  // 0.8 s in all
}

// The menu starts at scale 1 and yet ends at 0.44271. The pulse targets are therefore absolute
// layout scales, not factors on the scale the node had before.
TEST_F(EntryEffects, PulseWaitsForTheDelayAndWorksOnAMenu) {
    VYNButton* menu = VYNButton::btnAdd(VYNButtonImage::imageAdd("e_node.png", "e_node.png"), scene, nullptr);
    VYNActionEffects::VYNEntryAction(menu, 0.2f, 0.5f, 8);
    harness.stepFrames(30);
    EXPECT_FLOAT_EQ(menu->fetchScale(), 1.f);  // delay not over
    harness.stepFrames(12);
    EXPECT_NEAR(menu->fetchScale(), 0.8f * kL, 1e-4);
    harness.stepFrames(12);
    EXPECT_NEAR(menu->fetchScale(), kL, 1e-4);
}

TEST_F(EntryEffects, ShakeTakesAFixedPointFourEightSecondsAfterTheDelay) {
    // Whatever duration is passed: 16 moves of 0.03 s.
    VYNActionEffects::VYNEntryAction(node, 5.0f, 0.1f, 9);
    harness.stepFrames(6);  // the delay
    expectAt(node, 100, 200, "still during the delay");
    // Steps end every 0.03 s = 1.8 frames; every fifth step ends on a frame.
    // The fifth point is (+3, +3) layout units from the start, the tenth
    // (-5, 0): from the start, not from the point before.
    harness.stepFrames(9);
    // The offsets scale per axis: 3 × 0.41667 = 1.25 and 3 × 0.46875 = 1.40625, giving (101.25,
    // 201.40625).
    expectAt(node, 100 + 3 * W / 768, 200 + 3 * H / 1024, "fifth shake point");
    harness.stepFrames(9);
    expectAt(node, 100 - 5 * W / 768, 200, "tenth shake point");
    EXPECT_EQ(node->fetchRunAction(), 1u);
    // These frames bring the total to 34, just short of the 34.8 needed, so the action must still
    // run. The next frame passes the end.
    harness.stepFrames(10);  // 0.1 + 0.48 s = 34.8 frames
    EXPECT_EQ(node->fetchRunAction(), 1u);
    harness.stepFrames(1);
    expectAt(node, 100, 200, "home again");
    EXPECT_EQ(node->fetchRunAction(), 0u);
}

// Were the moves relative, the node would finish near (0, 0). Absolute points fixed at the call
// bring it back to (100, 200), which also means that a position set during a shake is lost.
TEST_F(EntryEffects, ShakePointsComeFromTheStartEvenWhenTheNodeMovesMeanwhile) {
    VYNActionEffects::VYNEntryAction(node, 9);
    harness.stepFrames(3);
    node->applyPosition(0, 0);  // someone else moves it
    harness.stepFrames(40);
    expectAt(node, 100, 200, "the last target is the start point");
}

TEST_F(EntryEffects, JellyIgnoresTheDelay) {
    node->applyScale(kL);
    // A delay of 10 s is passed on purpose: the squeeze must already be complete after 12 frames.
    // Each of the three steps takes the full 0.2 s, first narrowing x, then restoring x while
    // flattening y, then restoring y.
    VYNActionEffects::VYNEntryAction(node, 0.2f, 10.0f, 10);
    harness.stepFrames(12);
    EXPECT_NEAR(node->fetchScaleX(), 0.9f * kL, 1e-4);
    EXPECT_NEAR(node->fetchScaleY(), kL, 1e-4);
    harness.stepFrames(12);
    EXPECT_NEAR(node->fetchScaleX(), kL, 1e-4);
    EXPECT_NEAR(node->fetchScaleY(), 0.9f * kL, 1e-4);
    harness.stepFrames(12);
    EXPECT_NEAR(node->fetchScaleX(), kL, 1e-4);
    EXPECT_NEAR(node->fetchScaleY(), kL, 1e-4);
    harness.stepFrames(1);
    EXPECT_EQ(node->fetchRunAction(), 0u);
}

TEST_F(EntryEffects, OtherNumbersAndNoNodeDoNothing) {
    // The values -1 and 11 sit directly beside the valid range 0..10, so a bound that is off by
    // one shows up here.
    for (int effect : {-1, 11, 100}) {
        VYNActionEffects::VYNEntryAction(node, 0.5f, 0.f, effect);
        expectAt(node, 100, 200, "effect " + std::to_string(effect));
        EXPECT_EQ(node->fetchRunAction(), 0u);
    }
    // A null node has to return without a crash and leave a log line naming the effect. Just a
    // fragment is compared, so the rest of the wording may change.
    VYNActionEffects::VYNEntryAction(nullptr, 0.5f, 0.f, 3);
    EXPECT_TRUE(harness.log().containsFragment("effect 3 on no node"));
}

TEST_F(EntryEffects, OffsetsFollowTheWindowOnAnyFrame) {
    // A tablet-shaped frame still gives the 320 × 480 window.
    stage::testing::Harness tablet(768.f, 1024.f);
    stage::Scene* s = stage::Scene::create();
    tablet.runScene(s);
    VYNImage* n = VYNImage::imageAdd(s, "e_node.png", 10, 10);
    VYNActionEffects::VYNEntryAction(n, 7);
    tablet.stepFrames(1);
    // The offset is the window width: 10 + 320 = 330. Taken from the frame width it would be 778.
    EXPECT_NEAR(n->getPositionX(), 330.f, 1e-3);
}

}  // namespace
