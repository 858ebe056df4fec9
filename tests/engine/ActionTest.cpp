// Actions: timing, end states, composition and the concurrent-move rule.
#include <gtest/gtest.h>

#include <functional>

#include "stage/action/Animate.h"
#include "stage/action/Animation.h"
#include "stage/action/CallFunc.h"
#include "stage/action/CallFuncN.h"
#include "stage/action/CallFuncND.h"
#include "stage/action/CallFuncO.h"
#include "stage/action/DelayTime.h"
#include "stage/action/EaseBackIn.h"
#include "stage/action/EaseBackInOut.h"
#include "stage/action/EaseBackOut.h"
#include "stage/action/EaseBounce.h"
#include "stage/action/EaseBounceIn.h"
#include "stage/action/EaseBounceInOut.h"
#include "stage/action/EaseBounceOut.h"
#include "stage/action/EaseElastic.h"
#include "stage/action/EaseElasticIn.h"
#include "stage/action/EaseElasticInOut.h"
#include "stage/action/EaseElasticOut.h"
#include "stage/action/EaseIn.h"
#include "stage/action/EaseInOut.h"
#include "stage/action/EaseOut.h"
#include "stage/action/FadeIn.h"
#include "stage/action/FadeOut.h"
#include "stage/action/FadeTo.h"
#include "stage/action/Hide.h"
#include "stage/action/JumpBy.h"
#include "stage/action/JumpTo.h"
#include "stage/action/MoveBy.h"
#include "stage/action/MoveTo.h"
#include "stage/action/Place.h"
#include "stage/action/Repeat.h"
#include "stage/action/RepeatForever.h"
#include "stage/action/RotateBy.h"
#include "stage/action/RotateTo.h"
#include "stage/action/ScaleBy.h"
#include "stage/action/ScaleTo.h"
#include "stage/action/Sequence.h"
#include "stage/action/Show.h"
#include "stage/action/Spawn.h"
#include "stage/action/TintBy.h"
#include "stage/action/TintTo.h"
#include "stage/core/ActionManager.h"
#include "stage/core/Director.h"
#include "stage/render/Texture2D.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"
#include "stage/scene/SpriteFrame.h"
#include "stage_test/Harness.h"

using namespace stage;
using stage::testing::Harness;

namespace {

// A node that writes down each callback it receives, so tests can check how many came, in what
// order and with which argument. Only plain() adds the frame number, for tests that care when it
// ran.
class Target : public Node {
public:
    static Target* create() {
        Target* t = new Target();
        t->autorelease();
        return t;
    }
    void plain() { calls.push_back("plain@" + std::to_string(frame())); }
    // The tests use the same object as callback target and as the node running the action, so
    // "node" means that the action passed on the node it runs on.
    void withNode(Node* n) { calls.push_back(n == this ? "node" : "other"); }
    void withData(Node* /*n*/, void* data) { calls.push_back("data" + std::to_string(*static_cast<int*>(data))); }
    void withObject(Ref* o) { calls.push_back(o ? "object" : "null"); }
    static unsigned long frame() { return Director::getInstance()->getTotalFrames(); }
    std::vector<std::string> calls;
};

// The harness is a member so that it is built before the constructor body creates nodes, and
// destroyed after that body's work is done with. The node pointer is borrowed: the scene holds the
// node, and it is valid only while the fixture lives.
struct Fixture {
    Harness h;
    Target* node;
    Fixture() {
        Scene* scene = Scene::create();
        node = Target::create();
        scene->addChild(node);
        h.runScene(scene);
    }
};

}  // namespace

// A harness frame is 1/60 second, so a one second move takes 60 frames. Checking after 59 and
// again after 60 catches an action that ends one frame early or late through accumulated rounding.
TEST(Action, TimedActionsReachTheirEndInExactlyTheirDuration) {
    Fixture f;
    Node* n = f.node;
    n->runAction(MoveTo::create(1.0f, Point(60, 0)));
    f.h.stepFrames(30);
    EXPECT_NEAR(n->getPositionX(), 30, 1e-3);
    f.h.stepFrames(29);
    EXPECT_LT(n->getPositionX(), 60);
    EXPECT_EQ(n->numberOfRunningActions(), 1u);
    f.h.stepFrames(1);
    EXPECT_FLOAT_EQ(n->getPositionX(), 60);
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
}

TEST(Action, EndStatesOfTheBasicActions) {
    struct Case {
        const char* why;
        // A factory instead of a ready action, so that each action is created after its own
        // Fixture has set up the engine.
        std::function<Action*()> make;
        std::function<void(Node*)> check;
    };
    // Expected values follow from the start state set in the loop below. Scale by 2 turns 2 into
    // 4. Rotating from 30 to 350 the short way is -40 degrees, which ends at -10 and not at 350.
    // Tinting 200 by -300 would give -100 and is clamped to 0, while the blue channel goes from
    // 200 to 210.
    const Case cases[] = {
        {"move by adds to the start", [] { return MoveBy::create(0.5f, Point(10, -20)); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Point(110, 80)); }},
        {"jump to lands exactly", [] { return JumpTo::create(0.5f, Point(10, 20), 50, 3); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Point(10, 20)); }},
        {"jump by lands exactly", [] { return JumpBy::create(0.5f, Point(10, 20), 50, 2); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Point(110, 120)); }},
        {"scale to both axes", [] { return ScaleTo::create(0.5f, 0.25f, 3.0f); },
         [](Node* n) { EXPECT_FLOAT_EQ(n->getScaleX(), 0.25f); EXPECT_FLOAT_EQ(n->getScaleY(), 3.0f); }},
        {"scale to lands exactly where float steps would miss (2 to 0.02)",
         [] { return ScaleTo::create(0.5f, 1.0f, 0.02f); },
         [](Node* n) { EXPECT_EQ(n->getScaleX(), 1.0f); EXPECT_EQ(n->getScaleY(), 0.02f); }},
        {"move to lands exactly where float steps would miss (100 to 33.3)",
         [] { return MoveTo::create(0.5f, Point(33.3f, 100)); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Point(33.3f, 100)); }},
        {"scale by multiplies", [] { return ScaleBy::create(0.5f, 2.0f); },
         [](Node* n) { EXPECT_FLOAT_EQ(n->getScaleX(), 4.0f); }},
        {"rotate by is relative", [] { return RotateBy::create(0.5f, -5); },
         [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), 25); }},
        {"rotate to is absolute, short way", [] { return RotateTo::create(0.5f, 350); },
         [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), -10); }},
        {"fade out", [] { return FadeOut::create(0.5f); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
        {"fade in", [] { return FadeIn::create(0.5f); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 255); }},
        {"fade to", [] { return FadeTo::create(0.5f, 77); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 77); }},
        {"tint to", [] { return TintTo::create(0.5f, 10, 20, 30); },
         [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(10, 20, 30)); }},
        {"tint by clamps", [] { return TintBy::create(0.5f, -300, 0, 10); },
         [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(0, 200, 210)); }},
        {"hide", [] { return Hide::create(); }, [](Node* n) { EXPECT_FALSE(n->isVisible()); }},
        {"place", [] { return Place::create(Point(-5, 7)); }, [](Node* n) { EXPECT_EQ(n->getPosition(), Point(-5, 7)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A new fixture for each case keeps one action's end state from becoming the next one's
        // start.
        Fixture f;
        Node* n = f.node;
        // None of these start values is a default or an end value in the table's matching case, so
        // an action that does nothing fails its check.
        n->setPosition(100, 100);
        n->setScale(2);
        n->setRotation(30);
        n->setOpacity(128);
        n->setColor(Color3B(200, 200, 200));
        n->runAction(c.make());
        f.h.stepSeconds(0.5);
        c.check(n);
        EXPECT_EQ(n->numberOfRunningActions(), 0u);
    }
}

// The second turn is by 0 degrees, so the node stays at -5; a RotateTo with 0 in its place would
// bring it back to 0.
TEST(Action, RotateByTwiceStaysOffWhereRotateToWouldReturn) {
    Fixture f;
    Node* n = f.node;
    n->runAction(Sequence::create(RotateBy::create(0.2f, -5), RotateBy::create(0.2f, 0), nullptr));
    f.h.stepSeconds(0.4);
    EXPECT_FLOAT_EQ(n->getRotation(), -5);
}

TEST(Action, SequenceSplitsTimeAndFiresInstantsInTheFrameReached) {
    Fixture f;
    Target* n = f.node;
    // Read before the first step. The counter still has this value during the first frame's
    // update, so a callback in the 30th frame sees start + 29.
    unsigned long start = Target::frame();
    n->runAction(Sequence::create(MoveBy::create(0.5f, Point(30, 0)),
                                  CallFunc::create(n, STAGE_CALLFUNC_SELECTOR(Target::plain)),
                                  MoveBy::create(0.25f, Point(0, 15)), Hide::create(), nullptr));
    f.h.stepFrames(15);
    EXPECT_NEAR(n->getPositionX(), 15, 1e-3);
    EXPECT_TRUE(n->calls.empty());
    f.h.stepFrames(15);
    // The move ends and the call happens in the 30th frame's update.
    ASSERT_EQ(n->calls.size(), 1u);
    EXPECT_EQ(n->calls[0], "plain@" + std::to_string(start + 29));
    EXPECT_FLOAT_EQ(n->getPositionX(), 30);
    EXPECT_FLOAT_EQ(n->getPositionY(), 0);
    // The second move lasts 0.25 seconds, 15 frames. Hide has no duration of its own, so it must
    // act in the same frame in which that move ends.
    f.h.stepFrames(15);
    EXPECT_FLOAT_EQ(n->getPositionY(), 15);
    EXPECT_FALSE(n->isVisible());
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
    EXPECT_EQ(n->calls.size(), 1u);
}

TEST(Action, InstantOnlySequenceActsInOneFrame) {
    Fixture f;
    Target* n = f.node;
    // The action is given the address of this local, which therefore has to stay in scope until
    // the frame that fires the callback.
    int data = 7;
    Node* payload = Node::create();
    n->runAction(Sequence::create(CallFuncN::create(n, STAGE_CALLFUNCN_SELECTOR(Target::withNode)),
                                  CallFuncND::create(n, STAGE_CALLFUNCND_SELECTOR(Target::withData), &data),
                                  CallFuncO::create(n, STAGE_CALLFUNCO_SELECTOR(Target::withObject), payload),
                                  Place::create(Point(1, 2)), nullptr));
    // One step has to carry the sequence through all four instants in list order. The three extra
    // frames afterwards show that the finished sequence does not fire again.
    f.h.stepFrames(1);
    EXPECT_EQ(n->calls, (std::vector<std::string>{"node", "data7", "object"}));
    EXPECT_EQ(n->getPosition(), Point(1, 2));
    f.h.stepFrames(3);
    EXPECT_EQ(n->calls.size(), 3u);
}

// The null in third place ends the list, so the duration is 0.1 + 0.1 = 0.2 seconds; counting the
// move behind it would give 10.2. A list that starts with null yields a null pointer and not an
// empty sequence, so callers that build lists have to expect that.
TEST(Action, SequenceListEndsAtFirstNull) {
    Fixture f;
    Sequence* s = Sequence::create(DelayTime::create(0.1f), MoveBy::create(0.1f, Point(5, 0)), nullptr,
                                   MoveBy::create(10.f, Point(100, 0)));
    EXPECT_FLOAT_EQ(s->getDuration(), 0.2f);
    EXPECT_EQ(Sequence::create(nullptr), nullptr);
}

TEST(Action, SpawnRunsTogetherAndLastsAsTheLongest) {
    Fixture f;
    Target* n = f.node;
    Spawn* s = Spawn::create(MoveBy::create(1.0f, Point(60, 0)), ScaleTo::create(0.5f, 3.0f),
                             CallFunc::create(n, STAGE_CALLFUNC_SELECTOR(Target::plain)), nullptr);
    EXPECT_FLOAT_EQ(s->getDuration(), 1.0f);
    n->runAction(s);
    // Half a second in, the move is halfway at 30, the scale has just reached its end and the
    // instant call has fired. The second half then shows that children which finished early are
    // not run again while the longest one goes on.
    f.h.stepFrames(30);
    EXPECT_NEAR(n->getPositionX(), 30, 1e-3);
    EXPECT_FLOAT_EQ(n->getScaleX(), 3.0f);
    EXPECT_EQ(n->calls.size(), 1u);
    f.h.stepFrames(30);
    EXPECT_FLOAT_EQ(n->getPositionX(), 60);
    EXPECT_EQ(n->calls.size(), 1u);
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
}

// One run lasts 15 frames and moves by 10. Each run takes its start from where the previous one
// ended, giving 10, 20 and 30; if the first start were reused, x would end at 10. The last ten
// frames check that no fourth run begins.
TEST(Action, RepeatRunsTheGivenTimesFromEachRunsStart) {
    Fixture f;
    Target* n = f.node;
    n->runAction(Repeat::create(Sequence::create(MoveBy::create(0.25f, Point(10, 0)),
                                                 CallFunc::create(n, STAGE_CALLFUNC_SELECTOR(Target::plain)), nullptr),
                                3));
    f.h.stepFrames(15);
    EXPECT_FLOAT_EQ(n->getPositionX(), 10);
    EXPECT_EQ(n->calls.size(), 1u);
    f.h.stepFrames(30);
    EXPECT_FLOAT_EQ(n->getPositionX(), 30);
    EXPECT_EQ(n->calls.size(), 3u);
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
    f.h.stepFrames(10);
    EXPECT_EQ(n->calls.size(), 3u);
}

TEST(Action, RepeatOfInstantActsEveryTimeAtOnce) {
    Fixture f;
    Target* n = f.node;
    n->runAction(Repeat::create(CallFunc::create(n, STAGE_CALLFUNC_SELECTOR(Target::plain)), 4));
    // Four calls in two frames are possible only if several runs of a zero-length action fire
    // within one update.
    f.h.stepFrames(2);
    EXPECT_EQ(n->calls.size(), 4u);
}

TEST(Action, RepeatForeverKeepsGoingAndCarriesTime) {
    Fixture f;
    Target* n = f.node;
    n->runAction(RepeatForever::create(RotateBy::create(0.5f, 90)));
    // Time left over when a turn ends has to go into the next turn. If it were dropped at the 20
    // turn boundaries, the angle would fall behind the expected 1845 degrees. The result also
    // shows that rotation accumulates and is not wrapped at 360.
    f.h.stepSeconds(10.25);
    // 20.5 turns of 90 degrees.
    EXPECT_NEAR(n->getRotation(), 90 * 20.5, 0.05);
    EXPECT_EQ(n->numberOfRunningActions(), 1u);
    n->stopAllActions();
    // Stopping leaves the node at the angle it had reached: it neither jumps to the end of the
    // turn nor returns to the start.
    float r = n->getRotation();
    f.h.stepFrames(5);
    EXPECT_FLOAT_EQ(n->getRotation(), r);
}

// Moves set an absolute position computed from their own start and do not add to the current one.
// When two run on one node, the one updated last in the frame decides both coordinates, which is
// why the first move's progress is hidden while the second runs.
TEST(Action, TwoMovesOnOneNodeTheLaterStartedWins) {
    Fixture f;
    Target* n = f.node;
    n->runAction(MoveBy::create(2.0f, Point(200, 0)));
    f.h.stepFrames(30);
    // A second move starting a quarter of the way: from (50, 0) up by 60.
    n->runAction(MoveBy::create(0.5f, Point(0, 60)));
    f.h.stepFrames(15);
    // Each frame the first move sets (x, 0), then the second sets the
    // position from where it started: (50, y).
    EXPECT_NEAR(n->getPositionX(), 50, 1e-3);
    EXPECT_NEAR(n->getPositionY(), 30, 1e-3);
    f.h.stepFrames(15);
    EXPECT_NEAR(n->getPositionX(), 50, 1e-3);
    EXPECT_NEAR(n->getPositionY(), 60, 1e-3);
    // The second is done; the first alone decides the remaining frames.
    f.h.stepFrames(1);
    // The first move kept advancing while it was hidden: 61 of its 120 frames have passed, and 200
    // * 61 / 120 = 101.6667. It also writes its own y of 0, so the 60 gained by the second move is
    // lost.
    EXPECT_NEAR(n->getPositionX(), 101.6667f, 1e-3);
    EXPECT_NEAR(n->getPositionY(), 0, 1e-3);
    f.h.stepFrames(59);
    EXPECT_FLOAT_EQ(n->getPositionX(), 200);
}

// The move goes from 0 to 100, so x reads as the eased fraction in percent. At half time an ease
// in with rate 2 gives 0.5 squared, 25, and an ease out gives the square root of 0.5, about 70.7.
// The symmetric in-out forms pass through 50. Ranges below 0 or above 100 belong to curves that
// swing past an end point.
TEST(Action, EasesHitTheirEndPointsAndKeepTheirCharacter) {
    struct Case {
        const char* name;
        std::function<ActionInterval*(ActionInterval*)> wrap;
        float midLow, midHigh;  // accepted range of the value at t = 0.5
    };
    const Case cases[] = {
        {"ease in", [](ActionInterval* a) { return EaseIn::create(a, 2); }, 24, 26},
        {"ease out", [](ActionInterval* a) { return EaseOut::create(a, 2); }, 70, 71},
        {"ease in-out", [](ActionInterval* a) { return EaseInOut::create(a, 2); }, 49.9f, 50.1f},
        {"back in", [](ActionInterval* a) { return EaseBackIn::create(a); }, -10, 0},
        {"back out overshoots past the end", [](ActionInterval* a) { return EaseBackOut::create(a); }, 105, 110},
        {"back in-out", [](ActionInterval* a) { return EaseBackInOut::create(a); }, 49.9f, 50.1f},
        {"elastic base keeps linear timing", [](ActionInterval* a) { return EaseElastic::create(a); }, 49.9f, 50.1f},
        {"elastic in", [](ActionInterval* a) { return EaseElasticIn::create(a, 0.3f); }, -5, 5},
        {"elastic out overshoots past the end", [](ActionInterval* a) { return EaseElasticOut::create(a); }, 100.5f, 103},
        {"elastic in-out", [](ActionInterval* a) { return EaseElasticInOut::create(a, 0.45f); }, 40, 60},
        {"bounce base keeps linear timing", [](ActionInterval* a) { return EaseBounce::create(a); }, 49.9f, 50.1f},
        {"bounce in", [](ActionInterval* a) { return EaseBounceIn::create(a); }, 20, 30},
        {"bounce out", [](ActionInterval* a) { return EaseBounceOut::create(a); }, 70, 80},
        {"bounce in-out", [](ActionInterval* a) { return EaseBounceInOut::create(a); }, 49.9f, 50.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        Node* n = f.node;
        n->runAction(c.wrap(MoveTo::create(1.0f, Point(100, 0))));
        f.h.stepFrames(30);
        EXPECT_GE(n->getPositionX(), c.midLow);
        EXPECT_LE(n->getPositionX(), c.midHigh);
        f.h.stepFrames(30);
        // Curves that overshoot on the way still have to finish exactly on the target, so this
        // check is the same for each case.
        EXPECT_FLOAT_EQ(n->getPositionX(), 100);
        EXPECT_EQ(n->numberOfRunningActions(), 0u);
    }
}

TEST(Action, StopOneActionOrByTag) {
    Fixture f;
    Target* n = f.node;
    // runAction() returns the action it was given, which serves here as the handle for
    // stopAction(). The handle is used while the one second action is still running.
    Action* move = n->runAction(MoveBy::create(1.0f, Point(60, 0)));
    Action* turn = n->runAction(RotateBy::create(1.0f, 60));
    turn->setTag(42);
    n->runAction(ScaleTo::create(1.0f, 2.0f));
    EXPECT_EQ(n->getActionByTag(42), turn);
    f.h.stepFrames(30);
    n->stopAction(move);
    n->stopActionByTag(42);
    // After 30 frames two of the three are stopped and keep their half-way values of 30, while the
    // scale runs on undisturbed and completes.
    EXPECT_EQ(n->numberOfRunningActions(), 1u);
    f.h.stepFrames(30);
    EXPECT_NEAR(n->getPositionX(), 30, 1e-3);
    EXPECT_NEAR(n->getRotation(), 30, 1e-3);
    EXPECT_FLOAT_EQ(n->getScaleX(), 2.0f);
}

TEST(Action, CallbackThatStopsAllActionsOfItsNodeIsSafe) {
    Fixture f;
    Target* n = f.node;
    n->runAction(RepeatForever::create(MoveBy::create(0.1f, Point(1, 0))));
    // The callback fires after about three frames and removes the very sequence that is calling
    // it, while the manager is still updating this node's actions. The sequence must not go on to
    // its last move afterwards, which the y of 0 confirms.
    n->runAction(Sequence::create(DelayTime::create(0.05f), CallFuncN::create([](Node* node) { node->stopAllActions(); }),
                                  MoveBy::create(1.f, Point(0, 100)), nullptr));
    f.h.stepFrames(10);
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(n->getPositionY(), 0);
}

// Ten frames are longer than the 0.1 second move, so x would be 10 already if the action ran
// outside a scene. The waiting time is not caught up either: after the node is added the move
// still needs its full six frames.
TEST(Action, ActionsOfANodeNotRunningWaitUntilItEnters) {
    Fixture f;
    Node* n = Node::create();
    n->runAction(MoveBy::create(0.1f, Point(10, 0)));
    f.h.stepFrames(10);
    EXPECT_FLOAT_EQ(n->getPositionX(), 0);
    f.h.runningScene()->addChild(n);
    f.h.stepFrames(6);
    EXPECT_FLOAT_EQ(n->getPositionX(), 10);
}

TEST(Action, PauseAndResumeANodesActions) {
    Fixture f;
    Node* n = f.node;
    n->runAction(MoveBy::create(1.0f, Point(60, 0)));
    f.h.stepFrames(10);
    n->pauseSchedulerAndActions();
    f.h.stepFrames(20);
    EXPECT_NEAR(n->getPositionX(), 10, 1e-3);
    n->resumeSchedulerAndActions();
    // Only running frames count: 10 before the pause and 50 after it make the 60 of a one second
    // move. The 20 paused frames neither move the node nor shorten what is left.
    f.h.stepFrames(50);
    EXPECT_FLOAT_EQ(n->getPositionX(), 60);
}

TEST(Action, AnimatePlaysFramesOnceAndKeepsTheLast) {
    Fixture f;
    // Three frames cut from one picture so the test needs no asset files.
    Texture2D* texture = new Texture2D();
    // Four bytes for each of the 30 by 10 pixels. The three frames are 10 pixel squares at x = 0,
    // 10 and 20, so the origin of the texture rectangle tells which frame is showing.
    std::vector<uint8_t> pixels(30 * 10 * 4, 255);
    texture->initWithRGBA(pixels.data(), 30, 10);
    texture->autorelease();
    Sprite* sprite = Sprite::createWithTexture(texture, Rect(0, 0, 10, 10));
    f.h.runningScene()->addChild(sprite);
    Animation* animation = Animation::create();
    for (int i = 0; i < 3; ++i) animation->addSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(10.f * i, 0, 10, 10)));
    animation->setDelayPerUnit(0.1f);
    sprite->runAction(Animate::create(animation));
    // Three steps are 0.05 seconds, still within the first frame's 0.1. The checks stay clear of
    // the exact changes at 0.1 and 0.2 seconds, where rounding could decide which frame is
    // showing.
    f.h.stepFrames(3);
    EXPECT_FLOAT_EQ(sprite->getTextureRect().origin.x, 0);
    f.h.stepFrames(4);  // 0.116 s
    EXPECT_FLOAT_EQ(sprite->getTextureRect().origin.x, 10);
    f.h.stepFrames(6);  // 0.216 s
    EXPECT_FLOAT_EQ(sprite->getTextureRect().origin.x, 20);
    // 33 steps, 0.55 seconds, are well past the animation's 0.3. The sprite keeps the last
    // rectangle and does not go back to the one it was created with.
    f.h.stepFrames(20);
    EXPECT_FLOAT_EQ(sprite->getTextureRect().origin.x, 20);
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
}

TEST(Action, RemovingEveryActionOfEveryNodeAtOnceIsSafe) {
    // Stopping the actions of several nodes in one call must not compact the
    // list it is walking.
    Fixture f;
    Node* second = Target::create();
    f.node->getParent()->addChild(second);
    Node* third = Target::create();
    f.node->getParent()->addChild(third);
    for (Node* n : {static_cast<Node*>(f.node), second, third}) {
        // Two actions on each of three nodes, so the removal meets several entries of one node as
        // well as a change from one node to the next.
        n->runAction(MoveBy::create(1.0f, Point(10, 0)));
        n->runAction(RotateBy::create(1.0f, 90));
    }
    f.h.stepFrames(1);
    Director::getInstance()->getActionManager()->removeAllActions();
    for (Node* n : {static_cast<Node*>(f.node), second, third}) EXPECT_EQ(n->numberOfRunningActions(), 0u);
    // Steps on after the removal, so that the manager's next updates also run over what the
    // removal left behind.
    f.h.stepFrames(2);
}
