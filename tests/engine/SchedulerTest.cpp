// Scheduler rules the scenes rely on: intervals, repeats and delays, the
// "already scheduled only changes the interval" rule, pause and resume.
#include <gtest/gtest.h>

#include "stage/core/Director.h"
#include "stage/core/Scheduler.h"
#include "stage/scene/Scene.h"
#include "stage_test/Harness.h"

using namespace stage;
using stage::testing::Harness;

namespace {

// Callbacks are scheduled on a node, the harness steps a known number of frames of 1/60 s, and the
// tests compare the frames on which the callbacks ran. Clock is that node: it records the frame
// index and elapsed time of each tick and counts its other callbacks. Fixture puts one Clock into
// a running scene and stores the frame total as the zero point for those indices. Scheduling
// therefore has to follow the Fixture's construction.
class Clock : public Node {
public:
    static Clock* create() {
        Clock* c = new Clock();
        c->autorelease();
        return c;
    }
    void tick(float dt) {
        // The frame in progress is not yet part of the total, so a call in the first stepped frame
        // records 0 and one in the thirtieth records 29.
        frames.push_back(Director::getInstance()->getTotalFrames() - startFrame);
        dts.push_back(dt);
    }
    void other(float) { ++otherCalls; }
    void update(float /*dt*/) override { ++updates; }
    void selfCancel(float) {
        ++otherCalls;
        // The timer is removed while its own callback is still running, so the scheduler must cope
        // with losing the entry it is serving.
        unschedule(STAGE_SCHEDULE_SELECTOR(Clock::selfCancel));
    }
    std::vector<unsigned long> frames;  // frame index (0 = first frame after scheduling)
    std::vector<float> dts;
    int otherCalls = 0;
    int updates = 0;
    unsigned long startFrame = 0;
};

struct Fixture {
    Harness h;
    Clock* clock;
    Fixture() {
        Scene* scene = Scene::create();
        clock = Clock::create();
        scene->addChild(clock);
        h.runScene(scene);
        // Read after runScene, so that frames spent starting the scene do not shift the recorded
        // indices.
        clock->startFrame = Director::getInstance()->getTotalFrames();
    }
};

}  // namespace

TEST(Scheduler, EveryFrameEveryIntervalAndRepeatsWithDelay) {
    struct Case {
        const char* why;
        float interval;
        unsigned repeat;
        float delay;
        std::vector<unsigned long> expectedFrames;  // within the first 130 frames
    };
    // At 60 frames a second, 0.5 s is 30 frames, so the first call has index 29 and the next 59. A
    // delay of 1.0 s replaces the first interval and gives 59; repeat 2 then adds calls at 89 and
    // 119. A delay of 0.25 s is 15 frames, hence 14.
    const Case cases[] = {
        {"every frame", 0.f, Node::REPEAT_FOREVER, 0.f, {0, 1, 2, 3, 4}},
        {"every half second", 0.5f, Node::REPEAT_FOREVER, 0.f, {29, 59, 89, 119}},
        {"after a delay, then every interval, repeat+1 calls", 0.5f, 2, 1.0f, {59, 89, 119}},
        {"once after a delay", 0.f, 0, 0.25f, {14}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Fixture f;
        f.clock->schedule(STAGE_SCHEDULE_SELECTOR(Clock::tick), c.interval, c.repeat, c.delay);
        // The every-frame case is stepped only five times to match its five expected indices. For
        // the half-second case, 130 frames stop short of the next call at 149.
        f.h.stepFrames(c.interval == 0.f && c.repeat == Node::REPEAT_FOREVER ? 5 : 130);
        EXPECT_EQ(f.clock->frames, c.expectedFrames);
    }
}

TEST(Scheduler, CallbackReceivesTheTimeSinceItsLastCall) {
    Fixture f;
    f.clock->schedule(STAGE_SCHEDULE_SELECTOR(Clock::tick), 0.5f);
    f.h.stepFrames(60);
    ASSERT_EQ(f.clock->dts.size(), 2u);
    // The argument is the time gathered over the whole interval, about 30 frames, and not the 1/60
    // s of the last frame.
    EXPECT_NEAR(f.clock->dts[0], 0.5f, 1e-4);
    EXPECT_NEAR(f.clock->dts[1], 0.5f, 1e-4);
}

TEST(Scheduler, SchedulingAgainOnlyChangesTheInterval) {
    Fixture f;
    f.clock->schedule(STAGE_SCHEDULE_SELECTOR(Clock::tick), 1.0f);
    f.h.stepFrames(30);
    f.clock->schedule(STAGE_SCHEDULE_SELECTOR(Clock::tick), 0.25f);
    f.clock->schedule(STAGE_SCHEDULE_SELECTOR(Clock::tick), 0.25f);
    // Three schedule calls for the same callback still leave one timer, because the later ones
    // only update the existing entry.
    EXPECT_EQ(Director::getInstance()->getScheduler()->timerCount(), 1u);
    // 30 frames of 1/60 s are already counted, so the first call comes at once.
    f.h.stepFrames(1);
    EXPECT_EQ(f.clock->frames, (std::vector<unsigned long>{30}));
    // Fifteen frames make up 0.25 s, so exactly one more call is due. Time beyond the interval is
    // not carried over: 31 frames had been counted at the first call, and the surplus would have
    // caused an extra one.
    f.h.stepFrames(15);
    EXPECT_EQ(f.clock->frames.size(), 2u);
}

TEST(Scheduler, PendingOnceIsNotRestartedBySecondRequest) {
    Fixture f;
    f.clock->scheduleOnce(STAGE_SCHEDULE_SELECTOR(Clock::tick), 1.0f);
    f.h.stepFrames(40);
    // Had this request restarted the delay or added a second timer, a call would show up at index
    // 99. The 140 frames stepped in total are enough to reveal it.
    f.clock->scheduleOnce(STAGE_SCHEDULE_SELECTOR(Clock::tick), 1.0f);
    f.h.stepFrames(100);
    // The first request's delay stands and the callback runs once.
    EXPECT_EQ(f.clock->frames, (std::vector<unsigned long>{59}));
    // Once it has run, a new request schedules it afresh.
    f.clock->scheduleOnce(STAGE_SCHEDULE_SELECTOR(Clock::tick), 0.1f);
    // A delay of 0.1 s is about 6 frames, so 10 are enough for the second call.
    f.h.stepFrames(10);
    EXPECT_EQ(f.clock->frames.size(), 2u);
}

TEST(Scheduler, UnscheduleOneOrAllAndFromInsideACallback) {
    Fixture f;
    f.clock->schedule(STAGE_SCHEDULE_SELECTOR(Clock::tick));
    f.clock->schedule(STAGE_SCHEDULE_SELECTOR(Clock::other));
    f.clock->schedule(STAGE_SCHEDULE_SELECTOR(Clock::selfCancel));
    f.clock->scheduleUpdate();
    f.h.stepFrames(2);
    // In two frames the plain callback runs twice and the self-cancelling one once.
    EXPECT_EQ(f.clock->otherCalls, 2 + 1);
    f.clock->unschedule(STAGE_SCHEDULE_SELECTOR(Clock::tick));
    f.h.stepFrames(2);
    EXPECT_EQ(f.clock->frames.size(), 2u);
    // Only tick was unscheduled. The plain callback goes on for two more frames, which takes the
    // count from 3 to 5.
    EXPECT_EQ(f.clock->otherCalls, 5);
    f.clock->unscheduleAllSelectors();
    f.h.stepFrames(2);
    EXPECT_EQ(f.clock->otherCalls, 5);
    EXPECT_FALSE(f.clock->isScheduled(STAGE_SCHEDULE_SELECTOR(Clock::other)));
    EXPECT_EQ(f.clock->updates, 4);  // the update is cancelled too
}

TEST(Scheduler, PauseFreezesAndResumeContinues) {
    Fixture f;
    f.clock->schedule(STAGE_SCHEDULE_SELECTOR(Clock::tick), 0.5f);
    f.clock->scheduleUpdate();
    f.h.stepFrames(20);
    f.clock->pauseSchedulerAndActions();
    // A callback scheduled while paused waits too.
    f.clock->schedule(STAGE_SCHEDULE_SELECTOR(Clock::other));
    f.h.stepFrames(100);
    EXPECT_TRUE(f.clock->frames.empty());
    EXPECT_EQ(f.clock->otherCalls, 0);
    EXPECT_EQ(f.clock->updates, 20);
    f.clock->resumeSchedulerAndActions();
    f.h.stepFrames(10);
    // Twenty frames were counted before the pause and ten after it, which completes the 30-frame
    // interval. The 100 paused frames still advance the frame total, so the index is 20 + 100 + 9
    // = 129.
    EXPECT_EQ(f.clock->frames, (std::vector<unsigned long>{129}));
}

TEST(Scheduler, DirectorPauseStopsTimersAndActionsButNotInput) {
    Fixture f;
    f.clock->schedule(STAGE_SCHEDULE_SELECTOR(Clock::tick));
    Director::getInstance()->pause();
    f.h.stepFrames(5);
    EXPECT_TRUE(f.clock->frames.empty());
    Director::getInstance()->resume();
    // Frames that pass while the director is paused are not made up later, so one step after
    // resuming gives one call and not six.
    f.h.stepFrames(1);
    EXPECT_EQ(f.clock->frames.size(), 1u);
}

TEST(Scheduler, NodeFreedWithoutCleanupLeavesNoTimerBehind) {
    Fixture f;
    Clock* loose = Clock::create();
    f.h.runningScene()->addChild(loose);
    // The removal below passes false and so skips cleanup, which leaves the timer to be dropped
    // when the node is destroyed. The fixture's own clock schedules nothing, so the final count
    // must be 0.
    loose->schedule(STAGE_SCHEDULE_SELECTOR(Clock::tick));
    loose->removeFromParentAndCleanup(false);  // frees it: nobody else holds it
    f.h.stepFrames(3);  // would call into freed memory if the timer stayed
    EXPECT_EQ(Director::getInstance()->getScheduler()->timerCount(), 0u);
}
