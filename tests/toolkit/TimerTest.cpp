// VYNTimer's scheduling shortcuts on a real node driven by the director's
// scheduler, 60 frames a second.
#include <gtest/gtest.h>

#include "ToolkitFixtures.h"
#include "VYNMoveBy.h"
#include "VYNTimer.h"
#include "stage/scene/Node.h"

using toolkit_test::ToolkitScene;

namespace {

// A node counting its callbacks.
class Ticker : public stage::Node {
public:
    // The node comes back autoreleased, so the new reference is not the caller's to release; SetUp
    // hands the node to the scene straight away, and the scene then keeps it.
    static Ticker* create() {
        auto* t = new Ticker();
        t->autorelease();
        return t;
    }
    void tick(float dt) {
        ++ticks;
        lastDt = dt;
    }
    void other(float) { ++others; }
    void update(float dt) override {
        ++updates;
        lastUpdateDt = dt;
    }
    int ticks = 0, others = 0, updates = 0;
    float lastDt = 0, lastUpdateDt = 0;
};

// The ToolkitScene base is constructed before SetUp runs, so the scene is already running when the
// node is added. GoogleTest builds a new fixture for each test, so counters and schedules start
// afresh.
class Timer : public ::testing::Test, public ToolkitScene {
protected:
    void SetUp() override {
        node = Ticker::create();
        scene->addChild(node);
    }
    Ticker* node = nullptr;
};

TEST_F(Timer, EveryFrameAndEveryInterval) {
    VYNTimer::VYNSchedule(node, &Ticker::tick);
    // With no interval given the callback runs once a frame, so ten frames make ten ticks, each
    // with a dt of 1/60 s.
    harness.stepFrames(10);
    EXPECT_EQ(node->ticks, 10);
    EXPECT_NEAR(node->lastDt, 1.0f / 60.0f, 1e-6);

    // 2.0 s hold four intervals of 0.5 s, and the further second adds two more, which makes six.
    // The per-frame tick stays scheduled alongside.
    VYNTimer::VYNSchedule(node, &Ticker::other, 0.5f);
    harness.stepSeconds(2.0);
    EXPECT_EQ(node->others, 4);  // forever, every 0.5 s
    harness.stepSeconds(1.0);
    EXPECT_EQ(node->others, 6);
}

TEST_F(Timer, RepeatsAndDelayGiveRepeatsPlusOneCalls) {
    // The arguments after the callback are interval, repeats and delay. The 1.0 s delay is 60
    // frames: nothing by frame 59, the first call on frame 60. Two repeats follow 0.25 s apart,
    // and the remaining time, long enough for many more, adds none.
    VYNTimer::VYNSchedule(node, &Ticker::tick, 0.25f, 2, 1.0f);
    harness.stepFrames(59);
    EXPECT_EQ(node->ticks, 0);  // the delay
    harness.stepFrames(1);
    EXPECT_EQ(node->ticks, 1);
    harness.stepSeconds(3.0);
    EXPECT_EQ(node->ticks, 3);
}

TEST_F(Timer, ScheduleOnceStillPendingIsNotRestarted) {
    VYNTimer::VYNScheduleOnce(node, &Ticker::tick, 1.0f);
    harness.stepSeconds(0.5);
    // Had this restarted the delay, the call would come at 1.5 s and the check at 1.0 s would find
    // 0; had it added a second timer, the last check would find 2.
    VYNTimer::VYNScheduleOnce(node, &Ticker::tick, 1.0f);  // asked again while pending
    harness.stepSeconds(0.5);
    EXPECT_EQ(node->ticks, 1);  // the first request's delay stood
    harness.stepSeconds(2.0);
    EXPECT_EQ(node->ticks, 1);  // and it ran once
}

TEST_F(Timer, SchedulingAgainDoesNotDuplicate) {
    VYNTimer::VYNSchedule(node, &Ticker::tick, 1.0f);
    VYNTimer::VYNSchedule(node, &Ticker::tick, 1.0f);
    VYNTimer::VYNSchedule(node, &Ticker::tick, 1.0f);
    // Three separate timers would give nine ticks here instead of three.
    harness.stepSeconds(3.0);
    EXPECT_EQ(node->ticks, 3);
}

TEST_F(Timer, UnscheduleOneOrAll) {
    VYNTimer::VYNSchedule(node, &Ticker::tick);
    VYNTimer::VYNSchedule(node, &Ticker::other);
    harness.stepFrames(2);
    // Only this callback stops: tick stays at the 2 from the first two frames while other runs on
    // to 4.
    VYNTimer::VYNUnschedule(node, &Ticker::tick);
    harness.stepFrames(2);
    EXPECT_EQ(node->ticks, 2);
    EXPECT_EQ(node->others, 4);
    VYNTimer::VYNSchedule(node, STAGE_SCHEDULE_SELECTOR(Ticker::tick));  // the engine's selector form
    harness.stepFrames(1);
    EXPECT_EQ(node->ticks, 3);
    VYNTimer::VYNUnscheduleAllSelectors(node);
    harness.stepFrames(5);
    EXPECT_EQ(node->ticks, 3);
    EXPECT_EQ(node->others, 5);
}

TEST_F(Timer, PauseFreezesCallbacksAndActionsUntilResumed) {
    VYNTimer::VYNSchedule(node, &Ticker::tick);
    // 60 points in 1 s is one point a frame, so x equals the number of unpaused frames: 10 before
    // the pause, still 10 after 30 paused frames, 20 at the end.
    node->runAction(VYNMoveBy::applyMove(1.0f, 60, 0));
    harness.stepFrames(10);
    VYNTimer::VYNPauseSchedulerAndActions(node);
    harness.stepFrames(30);
    EXPECT_EQ(node->ticks, 10);
    EXPECT_NEAR(node->getPositionX(), 10.f, 1e-3);
    VYNTimer::VYNResumeSchedulerAndActions(node);
    harness.stepFrames(10);
    EXPECT_EQ(node->ticks, 20);
    EXPECT_NEAR(node->getPositionX(), 20.f, 1e-3);
}

TEST_F(Timer, UpdateScheduledOrCalledDirectly) {
    VYNTimer::VYNScheduleUpdate(node);
    harness.stepFrames(3);
    EXPECT_EQ(node->updates, 3);
    VYNTimer::VYNUnscheduleUpdate(node);
    harness.stepFrames(3);
    EXPECT_EQ(node->updates, 3);
    // This runs update() at once, with no frame stepped and nothing scheduled, and passes the
    // given dt through unchanged.
    VYNTimer::VYNUpdate(node, 0.25f);
    EXPECT_EQ(node->updates, 4);
    EXPECT_FLOAT_EQ(node->lastUpdateDt, 0.25f);
}

TEST_F(Timer, BadArgumentsAreLoggedAndSkipped) {
    VYNTimer::VYNSchedule(nullptr, &Ticker::tick);
    // The cast gives the null a selector type, so the call has a callback type to work with.
    VYNTimer::VYNScheduleOnce(node, static_cast<stage::ScheduleSelector>(nullptr), 1.0f);
    VYNTimer::VYNUnscheduleAllSelectors(nullptr);
    VYNTimer::VYNUpdate(nullptr, 1.f);
    // A method of another class would be called on the wrong object.
    stage::Node* plain = stage::Node::create();
    scene->addChild(plain);
    VYNTimer::VYNSchedule(plain, &Ticker::tick);
    harness.stepFrames(2);
    EXPECT_FALSE(plain->isScheduled(STAGE_SCHEDULE_SELECTOR(Ticker::tick)));
    EXPECT_TRUE(harness.log().containsFragment("VYNSchedule without a node"));
    EXPECT_TRUE(harness.log().containsFragment("VYNScheduleOnce without a callback"));
    EXPECT_TRUE(harness.log().contains("Assert failed: VYNTimer callback is not a method of the node"));
}

}  // namespace
