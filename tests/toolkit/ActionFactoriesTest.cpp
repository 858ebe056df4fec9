// The action factories run on real nodes through the director's frame loop:
// what each one ends at, the relative VYNRotateTo, the linear VYNEaseBounce,
// sequences cut at the first null, call-backs and frame animations.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "ToolkitFixtures.h"
#include "VYNAction.h"
#include "VYNActionInterval.h"
#include "VYNArray.h"
#include "VYNCallFunc.h"
#include "VYNCallFuncN.h"
#include "VYNCallFuncND.h"
#include "VYNCallFuncO.h"
#include "VYNDelayTime.h"
#include "VYNEaseBackIn.h"
#include "VYNEaseBackInOut.h"
#include "VYNEaseBackOut.h"
#include "VYNEaseBounce.h"
#include "VYNEaseBounceIn.h"
#include "VYNEaseBounceInOut.h"
#include "VYNEaseBounceOut.h"
#include "VYNEaseElastic.h"
#include "VYNEaseElasticIn.h"
#include "VYNEaseElasticInOut.h"
#include "VYNEaseElasticOut.h"
#include "VYNEaseIn.h"
#include "VYNEaseInOut.h"
#include "VYNEaseOut.h"
#include "VYNFadeIn.h"
#include "VYNFadeOut.h"
#include "VYNFadeTo.h"
#include "VYNFrameAnimation.h"
#include "VYNHide.h"
#include "VYNImage.h"
#include "VYNJumpBy.h"
#include "VYNJumpTo.h"
#include "VYNMoveBy.h"
#include "VYNMoveTo.h"
#include "VYNRepeat.h"
#include "VYNRepeatForever.h"
#include "VYNRotateBy.h"
#include "VYNRotateTo.h"
#include "VYNScaleBy.h"
#include "VYNScaleTo.h"
#include "VYNSequence.h"
#include "VYNShow.h"
#include "VYNSpawn.h"
#include "VYNString.h"
#include "stage/base/String.h"
#include "stage/render/TextureCache.h"

using toolkit_test::ToolkitScene;

namespace {

// Gives each test a fresh node at (100, 100) in the harness's scene, which is why most expected
// positions below read as offsets from 100.
class ActionFactories : public ::testing::Test, public ToolkitScene {
protected:
    void SetUp() override {
        // The picture has to exist in the writable folder before imageAdd looks it up by name.
        toolkit_test::writeSolid(harness.writableDir(), "a_node.png", 20, 20, {200, 200, 200, 255});
        node = VYNImage::imageAdd(scene, "a_node.png", 100, 100);
    }
    VYNImage* node = nullptr;
};

// What a node looks like at the end of an action.
struct NodeState {
    // The defaults equal the state the table test restores before each case. Fields are filled by
    // position, so {100, 100, 3, 3} sets the place and both scales and leaves rotation 0, opacity
    // 255 and visible true; {} means an untouched node.
    float x = 100, y = 100, scaleX = 1, scaleY = 1, rotation = 0;
    int opacity = 255;
    bool visible = true;
};

// Uses EXPECT rather than ASSERT, so one wrong case reports all its differing properties at once,
// each labelled with why. Geometry is compared with a small tolerance because it is built up in
// float steps; opacity and visibility must match exactly.
void expectState(VYNImage* n, const NodeState& s, const std::string& why) {
    EXPECT_NEAR(n->fetchPositionX(), s.x, 1e-3) << why;
    EXPECT_NEAR(n->fetchPositionY(), s.y, 1e-3) << why;
    EXPECT_NEAR(n->fetchScaleX(), s.scaleX, 1e-4) << why;
    EXPECT_NEAR(n->fetchScaleY(), s.scaleY, 1e-4) << why;
    EXPECT_NEAR(n->fetchRotation(), s.rotation, 1e-3) << why;
    EXPECT_EQ(n->fetchAlpha(), s.opacity) << why;
    EXPECT_EQ(n->isVisible(), s.visible) << why;
}

// Runs each table row on the same node: reset, optional preparation, one action, then a comparison
// of the whole end state. Comparing everything also catches an action that disturbs a property it
// should leave alone.
TEST_F(ActionFactories, EachFactoryEndsWhereItsActionSays) {
    struct Case {
        const char* name;
        // Called only when its row is reached, so no action has to survive the frames stepped for
        // the rows before it.
        std::function<stage::Action*()> make;
        // Must agree with the duration passed inside make, since the loop steps this long before
        // it checks the result.
        float seconds;  // how long the action takes
        NodeState end;
        // Runs after the common reset and overrides it; null keeps the default start.
        std::function<void(VYNImage*)> before;
    };
    // Builds a preparation step. The inner lambda captures by value because it is called after
    // these parameters are gone. Position is not covered, so the loop sets that itself.
    auto start = [](float scale, float rotation, int opacity, bool visible) {
        return [=](VYNImage* n) {
            n->applyScale(scale);
            n->applyRotation(rotation);
            n->applyAlpha(static_cast<float>(opacity));
            n->applyHidden(!visible);
        };
    };
    // Start values are chosen so that relative and absolute results differ. Scaling by 2 from 1.5
    // ends at 3, and by 0.5 at 0.75; turning by 45 from 30 ends at 75; three moves of 5 end at
    // 115. A fade to 300.7 drops the fraction and keeps the low 8 bits: 300 - 256 = 44. The eased
    // moves all end at (0, 0), as easing may change the path but not the goal.
    const Case cases[] = {
        {"move by", [] { return VYNMoveBy::applyMove(0.5f, 10, -20); }, 0.5f, {110, 80}, nullptr},
        {"move to", [] { return VYNMoveTo::applyMove(0.5f, 7, 9); }, 0.5f, {7, 9}, nullptr},
        {"scale by, one factor", [] { return VYNScaleBy::applyScale(0.3f, 2.0f); }, 0.3f,
         {100, 100, 3, 3}, start(1.5f, 0, 255, true)},
        {"scale by, two factors", [] { return VYNScaleBy::applyScale(0.3f, 2.0f, 0.5f); }, 0.3f,
         {100, 100, 3, 0.75f}, start(1.5f, 0, 255, true)},
        {"scale to, one value", [] { return VYNScaleTo::applyScale(0.3f, 0.25f); }, 0.3f,
         {100, 100, 0.25f, 0.25f}, start(1.5f, 0, 255, true)},
        {"scale to, two values", [] { return VYNScaleTo::applyScale(0.3f, 2.0f, 3.0f); }, 0.3f,
         {100, 100, 2, 3}, start(1.5f, 0, 255, true)},
        {"rotate by", [] { return VYNRotateBy::applyRotate(0.2f, 45); }, 0.2f, {100, 100, 1, 1, 75},
         start(1, 30, 255, true)},
        {"rotate to is relative", [] { return VYNRotateTo::applyRotate(0.2f, 45); }, 0.2f,
         {100, 100, 1, 1, 75}, start(1, 30, 255, true)},
        {"jump to", [] { return VYNJumpTo::applyJump(0.5f, 50, 60, 30, 2); }, 0.5f, {50, 60}, nullptr},
        {"jump by", [] { return VYNJumpBy::applyJump(0.5f, 0, 25, 15, 1); }, 0.5f, {100, 125}, nullptr},
        {"fade in", [] { return VYNFadeIn::applyFadeIn(0.3f); }, 0.3f, {100, 100, 1, 1, 0, 255},
         start(1, 0, 0, true)},
        {"fade out", [] { return VYNFadeOut::applyFadeOut(0.3f); }, 0.3f, {100, 100, 1, 1, 0, 0}, nullptr},
        {"fade to", [] { return VYNFadeTo::applyFade(0.3f, 128); }, 0.3f, {100, 100, 1, 1, 0, 128}, nullptr},
        {"fade to takes the low 8 bits", [] { return VYNFadeTo::applyFade(0.3f, 300.7f); }, 0.3f,
         {100, 100, 1, 1, 0, 44}, nullptr},
        {"hide", [] { return VYNHide::create(); }, 0.f, {100, 100, 1, 1, 0, 255, false}, nullptr},
        {"show", [] { return VYNShow::create(); }, 0.f, {}, start(1, 0, 255, false)},
        {"repeat three times", [] { return VYNRepeat::applyRepeat(VYNMoveBy::applyMove(0.1f, 5, 0), 3); }, 0.3f,
         {115, 100}, nullptr},
        {"back in ends on target", [] { return VYNEaseBackIn::applyAction(VYNMoveTo::applyMove(0.4f, 0, 0)); }, 0.4f,
         {0, 0}, nullptr},
        {"back out", [] { return VYNEaseBackOut::applyAction(VYNMoveTo::applyMove(0.4f, 0, 0)); }, 0.4f, {0, 0}, nullptr},
        {"back in-out", [] { return VYNEaseBackInOut::applyAction(VYNMoveTo::applyMove(0.4f, 0, 0)); }, 0.4f,
         {0, 0}, nullptr},
        {"ease in", [] { return VYNEaseIn::applyEaseIn(VYNMoveTo::applyMove(0.4f, 0, 0), 2); }, 0.4f, {0, 0}, nullptr},
        {"ease out", [] { return VYNEaseOut::applyEaseOut(VYNMoveTo::applyMove(0.4f, 0, 0), 2); }, 0.4f, {0, 0}, nullptr},
        {"ease in-out", [] { return VYNEaseInOut::applyEaseInOut(VYNMoveTo::applyMove(0.4f, 0, 0), 2); }, 0.4f,
         {0, 0}, nullptr},
        {"elastic", [] { return VYNEaseElastic::applyEaseElastic(VYNMoveTo::applyMove(0.4f, 0, 0)); }, 0.4f, {0, 0}, nullptr},
        {"elastic in", [] { return VYNEaseElasticIn::applyEaseElasticIn(VYNMoveTo::applyMove(0.4f, 0, 0), 0.45f); },
         0.4f, {0, 0}, nullptr},
        {"elastic out", [] { return VYNEaseElasticOut::applyEaseElasticOut(VYNMoveTo::applyMove(0.4f, 0, 0)); }, 0.4f,
         {0, 0}, nullptr},
        {"elastic in-out",
         [] { return VYNEaseElasticInOut::applyEaseElasticInOut(VYNMoveTo::applyMove(0.4f, 0, 0), 0.45f); }, 0.4f,
         {0, 0}, nullptr},
        {"bounce", [] { return VYNEaseBounce::applyEaseBounce(VYNMoveTo::applyMove(0.4f, 0, 0)); }, 0.4f, {0, 0}, nullptr},
        {"bounce in", [] { return VYNEaseBounceIn::applyEaseBounceIn(VYNMoveTo::applyMove(0.4f, 0, 0)); }, 0.4f,
         {0, 0}, nullptr},
        {"bounce out", [] { return VYNEaseBounceOut::applyEaseBounceOut(VYNMoveTo::applyMove(0.4f, 0, 0)); }, 0.4f,
         {0, 0}, nullptr},
        {"bounce in-out", [] { return VYNEaseBounceInOut::applyEaseBounceInOut(VYNMoveTo::applyMove(0.4f, 0, 0)); },
         0.4f, {0, 0}, nullptr},
    };
    for (const Case& c : cases) {
        // Keeps an action left over from a failed row from moving the node during the next one.
        node->stopAllActions();
        node->applyPosition(100, 100);
        // Undoes what the previous row left behind, such as the 0 opacity after a fade out or the
        // hidden state after hide.
        start(1, 0, 255, true)(node);
        if (c.before) c.before(node);
        stage::Action* action = c.make();
        // Stops the whole test on null, because the next line would hand that null to the node.
        ASSERT_NE(action, nullptr) << c.name;
        node->applyAction(action);
        harness.stepSeconds(c.seconds);
        // One spare frame, so that the zero-second hide and show rows also get a frame to run in
        // and a finished action can be dropped before the count below.
        harness.stepFrames(1);
        expectState(node, c.end, c.name);
        // Reaching the right end state is not enough: an action still attached here would be
        // running longer than its stated seconds.
        EXPECT_EQ(node->fetchRunAction(), 0u) << c.name << " should be done";
    }
}

TEST_F(ActionFactories, DurationsAreTheGivenSeconds) {
    EXPECT_FLOAT_EQ(VYNDelayTime::applyDelayTime(1.25f)->getDuration(), 1.25f);
    EXPECT_FLOAT_EQ(VYNActionInterval::applyActionInterval(0.75f)->getDuration(), 0.75f);
    // Repeating multiplies the inner duration: 4 × 0.5 = 2.0.
    EXPECT_FLOAT_EQ(VYNRepeat::applyRepeat(VYNDelayTime::applyDelayTime(0.5f), 4)->getDuration(), 2.0f);
    ASSERT_NE(VYNAction::create(), nullptr);
    // A bare action has nothing to run, so it reports itself done without ever being attached to a
    // node.
    EXPECT_TRUE(VYNAction::create()->isDone());

    // A delay holds back what follows it by exactly its length: 30 frames.
    node->applyAction(VYNSequence::applySequence(VYNDelayTime::applyDelayTime(0.5f), VYNHide::create(), nullptr));
    // 29 frames are about 0.483 s, just short of the delay; the 30th reaches 0.5 s and must run
    // the hide in that same frame.
    harness.stepFrames(29);
    EXPECT_TRUE(node->isVisible());
    harness.stepFrames(1);
    EXPECT_FALSE(node->isVisible());
}

TEST_F(ActionFactories, RepeatForeverKeepsGoing) {
    // The inner move is relative, so each round adds 1 to x instead of returning to the same
    // place.
    node->applyAction(VYNRepeatForever::applyRepeatForever(VYNMoveBy::applyMove(0.1f, 1, 0)));
    harness.stepSeconds(2.0);
    // 2.0 s hold 20 rounds of 0.1 s, so x goes from 100 to 120. Time lost at the seams between
    // rounds would show up as a smaller value.
    EXPECT_NEAR(node->fetchPositionX(), 120.f, 1e-3);
    EXPECT_EQ(node->fetchRunAction(), 1u);
    // With no action to repeat the factory returns null instead of an empty wrapper.
    EXPECT_EQ(VYNRepeatForever::applyRepeatForever(nullptr), nullptr);
}

// Chains a turn by -5 and a turn by 0. The zero turn is the telling one, since relative and
// absolute readings of it give different angles: -5 against 0.
TEST_F(ActionFactories, RotateToTurnsRelativeToTheCurrentAngle) {
    node->applyAction(VYNSequence::applySequence(VYNRotateTo::applyRotate(0.2f, -5), VYNRotateTo::applyRotate(0.2f, 0),
                                                 nullptr));
    harness.stepSeconds(0.2);
    EXPECT_NEAR(node->fetchRotation(), -5.f, 1e-3);
    harness.stepSeconds(0.2);
    harness.stepFrames(1);
    // An absolute turn to 0 would have brought it back; a relative one by 0 does not.
    EXPECT_NEAR(node->fetchRotation(), -5.f, 1e-3);
}

// Runs the plain bounce ease beside an uneased move with the same duration and goal and compares
// them along the way, because the end point alone could not tell the two apart.
TEST_F(ActionFactories, PlainBounceEaseKeepsLinearTiming) {
    VYNImage* linear = VYNImage::imageAdd(scene, "a_node.png", 0, 0);
    // The fixture placed this node at (100, 100); it must start where the comparison node does.
    node->applyPosition(0, 0);
    node->applyAction(VYNEaseBounce::applyEaseBounce(VYNMoveTo::applyMove(1.0f, 120, 0)));
    linear->applyAction(VYNMoveTo::applyMove(1.0f, 120, 0));
    VYNImage* out = VYNImage::imageAdd(scene, "a_node.png", 0, 0);
    out->applyAction(VYNEaseBounceOut::applyEaseBounceOut(VYNMoveTo::applyMove(1.0f, 120, 0)));
    // Compares at frames 12, 24, 36, 48 and 60, where a linear move of 120 in one second stands at
    // 24, 48, 72, 96 and 120.
    for (int frame = 0; frame < 60; frame += 12) {
        harness.stepFrames(12);
        EXPECT_NEAR(node->fetchPositionX(), linear->fetchPositionX(), 1e-3) << "frame " << frame + 12;
    }
    // The curved form really differs (so the check above can fail).
    VYNImage* probe = VYNImage::imageAdd(scene, "a_node.png", 0, 0);
    // A new pair is needed because the moves above have used up their full second by now.
    VYNImage* probeLinear = VYNImage::imageAdd(scene, "a_node.png", 0, 0);
    probe->applyAction(VYNEaseBounceOut::applyEaseBounceOut(VYNMoveTo::applyMove(1.0f, 120, 0)));
    probeLinear->applyAction(VYNMoveTo::applyMove(1.0f, 120, 0));
    // 18 frames are 0.3 s, where the linear probe is at 36; the bounced one has to be more than 5
    // away from that.
    harness.stepFrames(18);
    EXPECT_GT(std::fabs(probe->fetchPositionX() - probeLinear->fetchPositionX()), 5.f);
}

// Reads the period back without running anything. The given 0.6 differs from the default 0.3, so
// the second check would fail if the argument were ignored.
TEST_F(ActionFactories, ElasticWithoutPeriodUsesTheDefault) {
    auto* plain = VYNEaseElasticOut::applyEaseElasticOut(VYNMoveBy::applyMove(1, 1, 1));
    auto* given = VYNEaseElasticOut::applyEaseElasticOut(VYNMoveBy::applyMove(1, 1, 1), 0.6f);
    EXPECT_FLOAT_EQ(plain->getPeriod(), 0.3f);
    EXPECT_FLOAT_EQ(given->getPeriod(), 0.6f);
    EXPECT_FLOAT_EQ(VYNEaseElastic::applyEaseElastic(VYNMoveBy::applyMove(1, 1, 1))->getPeriod(), 0.3f);
}

// Counts the call-backs of a sequence and what they were given.
class Recorder : public stage::Ref {
public:
    // Each handler appends its own tag, so the one string shows which call-backs ran, how often
    // and in what order.
    void plain() { calls += "plain;"; }
    void withNode(stage::Node* n) {
        calls += "node;";
        node = n;
    }
    // Keeps the pointers as they arrive, so a test can compare them by identity with what it
    // passed in.
    void withData(stage::Node* n, void* d) {
        calls += "data;";
        node = n;
        data = d;
    }
    void withObject(stage::Ref* o) {
        calls += "object;";
        object = o;
    }
    std::string calls;
    stage::Node* node = nullptr;
    void* data = nullptr;
    stage::Ref* object = nullptr;
};

// Places the null in the middle of the argument list, with a real move behind it, to show that the
// list is cut there rather than the null being skipped.
TEST_F(ActionFactories, SequenceEndsAtTheFirstNull) {
    Recorder recorder;
    stage::Sequence* sequence =
        VYNSequence::applySequence(VYNMoveBy::applyMove(0.2f, 10, 0), VYNCallFunc::create(&recorder, &Recorder::plain),
                                   nullptr, VYNMoveBy::applyMove(0.2f, 0, 50));
    ASSERT_NE(sequence, nullptr);
    // The move takes 0.2 s and the call-back no time. Had the move after the null been taken in,
    // this would be 0.4.
    EXPECT_FLOAT_EQ(sequence->getDuration(), 0.2f);
    node->applyAction(sequence);
    // Runs far past 0.2 s, so a wrongly included second move would have had time to finish and
    // change y to 150.
    harness.stepSeconds(1.0);
    EXPECT_EQ(recorder.calls, "plain;");
    EXPECT_NEAR(node->fetchPositionX(), 110.f, 1e-3);
    EXPECT_NEAR(node->fetchPositionY(), 100.f, 1e-3);  // the action after the null never ran
    // A null in first place leaves no actions at all, and the result is null rather than an empty
    // sequence.
    EXPECT_EQ(VYNSequence::applySequence(nullptr), nullptr);
}

// Checks timing and arguments together: two pairs of call-backs, each behind a 0.1 s delay, with
// the log read just before and just after they are due.
TEST_F(ActionFactories, CallBacksFireInTheFrameTheyAreReachedWithTheirArguments) {
    Recorder recorder;
    // Passed by address, so it has to stay alive until the data call-back has run, which happens
    // within this test.
    int payload = 7;
    stage::Ref* object = VYNString::stringWithFormat("payload");
    node->applyAction(VYNSequence::applySequence(
        VYNDelayTime::applyDelayTime(0.1f), VYNCallFunc::create(&recorder, &Recorder::plain),
        VYNCallFuncN::create(&recorder, &Recorder::withNode), VYNDelayTime::applyDelayTime(0.1f),
        VYNCallFuncND::create(&recorder, &Recorder::withData, &payload),
        VYNCallFuncO::create(&recorder, &Recorder::withObject, object), nullptr));
    // Five frames are about 0.083 s, so the first delay is still running.
    harness.stepFrames(5);
    EXPECT_EQ(recorder.calls, "");
    harness.stepFrames(1);  // 0.1 s reached
    // Both call-backs fire in the frame that ends the delay; instant actions do not use up a frame
    // each.
    EXPECT_EQ(recorder.calls, "plain;node;");
    EXPECT_EQ(recorder.node, node);
    // Twelve frames in total make 0.2 s, the end of the second delay.
    harness.stepFrames(6);
    EXPECT_EQ(recorder.calls, "plain;node;data;object;");
    EXPECT_EQ(recorder.data, &payload);
    EXPECT_EQ(recorder.object, object);

    // The engine's selector form works too.
    Recorder other;
    node->applyAction(VYNCallFunc::create(&other, STAGE_CALLFUNC_SELECTOR(Recorder::plain)));
    harness.stepFrames(1);
    EXPECT_EQ(other.calls, "plain;");
}

// Covers the other ways to build the two groups. A sequence adds the durations of its members,
// while a spawn lasts as long as its longest one.
TEST_F(ActionFactories, TwoActionAndArrayFormsOfSequenceAndSpawn) {
    // Made with new, so the test owns it and releases it below, once both groups have been built
    // from it.
    auto* list = new VYNArray();
    list->setObject(VYNMoveBy::applyMove(0.2f, 10, 0));
    // Not an action: the array forms must pass over it and still use the move that follows, unlike
    // a null, which ends an argument list.
    list->setObject(VYNString::stringWithFormat("skipped"));
    list->setObject(VYNMoveBy::applyMove(0.4f, 0, 10));

    stage::Sequence* inRow = VYNSequence::applyWithArray(list);
    ASSERT_NE(inRow, nullptr);
    // 0.2 + 0.4 = 0.6; stopping at the string would give 0.2.
    EXPECT_FLOAT_EQ(inRow->getDuration(), 0.6f);
    stage::Spawn* together = VYNSpawn::applyWithArray(list);
    ASSERT_NE(together, nullptr);
    // The longer of 0.2 and 0.4. These two groups are only measured, not run, so sharing the same
    // moves does no harm.
    EXPECT_FLOAT_EQ(together->getDuration(), 0.4f);
    list->release();

    EXPECT_FLOAT_EQ(VYNSequence::applyWithTwoActions(VYNDelayTime::applyDelayTime(0.1f),
                                                     VYNDelayTime::applyDelayTime(0.3f))
                        ->getDuration(),
                    0.4f);
    // The null cuts this list as well, so only the move and the scaling belong to the spawn, and
    // the longer one sets its length of 0.3 s.
    stage::Spawn* spawn = VYNSpawn::applySpawn(VYNMoveBy::applyMove(0.2f, 10, 0), VYNScaleTo::applyScale(0.3f, 2.f),
                                               nullptr, VYNHide::create());
    EXPECT_FLOAT_EQ(spawn->getDuration(), 0.3f);
    node->applyAction(spawn);
    harness.stepSeconds(0.3);
    harness.stepFrames(1);
    EXPECT_NEAR(node->fetchPositionX(), 110.f, 1e-3);
    EXPECT_NEAR(node->fetchScale(), 2.f, 1e-4);
    EXPECT_TRUE(node->isVisible());  // after the null
    // Starts from x = 110, where the last spawn left the node, so the move by 5 ends at 115. The
    // instant hide must work beside an action that takes time.
    node->applyAction(VYNSpawn::applyWithTwoActions(VYNMoveBy::applyMove(0.1f, 5, 0), VYNHide::create()));
    harness.stepSeconds(0.1);
    harness.stepFrames(1);
    EXPECT_NEAR(node->fetchPositionX(), 115.f, 1e-3);
    EXPECT_FALSE(node->isVisible());
}

// Steps to a moment inside each picture's 0.1 s slot and reads name and width, then runs on past
// the end to see which picture stays.
TEST_F(ActionFactories, FrameAnimationPlaysTheNamedPicturesOnceAndKeepsTheLast) {
    const std::string& dir = harness.writableDir();
    // The widths 10, 20 and 30 differ, so the width checks show that the node took each picture's
    // own size and did not keep the first one's.
    for (int i = 1; i <= 3; ++i) toolkit_test::writeSolid(dir, "blink_" + std::to_string(i) + ".png", 10 * i, 10, {1, 2, 3, 255});
    auto* frames = new VYNArray();
    for (int i = 1; i <= 3; ++i) frames->setObject(VYNString::stringWithFormat("blink_%d.png", i));
    stage::Animate* animate = VYNFrameAnimation::applyFrame(0.1f, frames);
    ASSERT_NE(animate, nullptr);
    // Three pictures of 0.1 s each.
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.3f);
    node->applyAction(animate);

    // The single frame puts every later check one frame past a change of picture, at frames 1, 7
    // and 13, rather than on the boundaries at 6 and 12.
    harness.stepFrames(1);
    EXPECT_EQ(node->getFileName(), "blink_1.png");
    EXPECT_EQ(node->fetchWidth(), 10.f);  // each picture is shown whole
    // Seven frames are about 0.117 s, inside the second slot, which runs from 0.1 to 0.2 s.
    harness.stepFrames(6);
    EXPECT_EQ(node->getFileName(), "blink_2.png");
    EXPECT_EQ(node->fetchWidth(), 20.f);
    // Thirteen frames are about 0.217 s, inside the third and last slot.
    harness.stepFrames(6);
    EXPECT_EQ(node->getFileName(), "blink_3.png");
    // Goes well beyond the 0.3 s total, so a restore at the end or a second round would be
    // visible.
    harness.stepSeconds(0.5);
    EXPECT_EQ(node->getFileName(), "blink_3.png");  // not restored to "a_node.png"
    EXPECT_EQ(node->fetchWidth(), 30.f);
    EXPECT_EQ(node->fetchRunAction(), 0u);
    // Balances the new above, after the animation has finished.
    frames->release();
}

// Two kinds of bad input, a name without a file and a null list, must both still give an action
// that a node can run.
TEST_F(ActionFactories, FrameAnimationOfAMissingPictureShowsTheStandIn) {
    VYNArray* frames = VYNArray::setObjects(VYNString::stringWithFormat("no_frame.png"), nullptr);
    node->applyAction(VYNFrameAnimation::applyFrame(0.1f, frames));
    harness.stepFrames(2);
    EXPECT_EQ(node->getTexture(), stage::TextureCache::getInstance()->missingTexture());

    // No list at all: a zero-length animation that changes nothing.
    VYNImage* other = VYNImage::imageAdd(scene, "a_node.png");
    // The factory's result goes straight to the node, so a null list has to yield a usable action.
    other->applyAction(VYNFrameAnimation::applyFrame(0.1f, nullptr));
    harness.stepFrames(2);
    EXPECT_EQ(other->getFileName(), "a_node.png");
    // The mistake must not pass silently: the harness captures the log, and the message has to be
    // in it.
    EXPECT_TRUE(harness.log().contains("no frame list"));
}

}  // namespace
