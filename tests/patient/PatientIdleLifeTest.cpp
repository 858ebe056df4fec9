// Idle life through the stand-in room's touch callbacks: breathing, the eyes
// and head following a finger, and the timers that pause and resume them.
#include "PatientFixture.h"
#include "stage/core/Scheduler.h"

namespace patient_test {
namespace {

using P = CharacterPart;
using L = CharacterLayer;
using T = CharacterTimer;

// Two breaths overlap on each layer at the 1.0 s interval; every layer stays
// between its home and 3 layout units above it, and reaches the top.
TEST_F(PatientTest, BreathingKeepsTheLayersWithinThreeLayoutUnits) {
    PatientCharacter* c = open(2, CharacterScene::Fracture);
    c->schedule(T::Character_Breathing, 1.0f);
    const float top = at(0, 3).y;
    float highest[3] = {0, 0, 0};
    for (int frame = 0; frame < 10 * 60; ++frame) {
        harness_.stepFrames(1);
        for (int i = 0; i < PatientCharacter::kLayerCount; ++i) {
            const stage::Point p = c->layer(static_cast<L>(i))->getPosition();
            ASSERT_FLOAT_EQ(p.x, 0) << "frame " << frame;
            ASSERT_GE(p.y, -0.0001f) << "frame " << frame;
            ASSERT_LE(p.y, top + 0.0001f) << "frame " << frame;
            highest[i] = std::max(highest[i], p.y);
        }
    }
    for (float h : highest) EXPECT_GT(h, top * 0.95f);
}

// A finger moved to each corner of the window: the face layer slides towards
// it, the outline, ears and hair a little the other way, the eyes look from
// 50 layout units above the centre. Lifting it brings everything home in 1 s.
TEST_F(PatientTest, TheHeadTurnsTowardsAFingerInEachCorner) {
    const stage::Point corners[] = {{0, 0}, {320, 0}, {0, 480}, {320, 480}};
    const stage::Point eyeCentre(160, 240 + 50 * 480.f / 1024);
    for (int p : {1, 3, 4}) {
        for (const stage::Point& corner : corners) {
            SCOPED_TRACE("patient " + std::to_string(p) + " at " + std::to_string(corner.x) + ", " +
                         std::to_string(corner.y));
            PatientCharacter* c = open(p, CharacterScene::Fracture, true);
            harness_.touchDown({160, 240});
            harness_.touchMove(corner);

            const float k = p == 3 ? 0.006f : 0.008f;
            EXPECT_TRUE(near(c->layer(L::Face)->getPosition(), corner * k));
            EXPECT_TRUE(near(part(P::Face)->getPosition(), c->home(P::Face) - corner * 0.001f));
            for (P ear : {P::EarL, P::EarR}) {
                EXPECT_TRUE(near(part(ear)->getPosition(), c->home(ear) - (corner - c->home(ear)) * 0.003f));
            }
            const stage::Point hairL = c->home(P::FrontHair) - (corner - c->home(P::FrontHair)) * 0.001f;
            EXPECT_TRUE(near(part(P::FrontHair)->getPosition(), p == 3 ? hairL : c->home(P::FrontHair)));
            const stage::Point backHair = c->home(P::BackHair) - (corner - c->home(P::BackHair)) * 0.002f;
            EXPECT_TRUE(near(part(P::BackHair)->getPosition(), p == 4 ? backHair : c->home(P::BackHair)));
            for (P eye : {P::EyeballL, P::EyeballR}) {
                EXPECT_TRUE(near(part(eye)->getPosition(), c->home(eye) + (corner - eyeCentre) * 0.0195f));
            }
            // A slight turn: under 4 design points along each axis.
            EXPECT_LT(std::fabs(c->layer(L::Face)->getPositionX()), 4.f);
            EXPECT_LT(std::fabs(c->layer(L::Face)->getPositionY()), 4.f);
            EXPECT_FALSE(c->isScheduled(T::Character_Breathing));
            EXPECT_FALSE(c->isScheduled(T::RandomExpression));

            harness_.touchUp(corner);
            harness_.stepSeconds(1.0);
            EXPECT_TRUE(near(c->layer(L::Face)->getPosition(), {0, 0}));
            for (P back : {P::Face, P::EarL, P::EarR, P::FrontHair, P::BackHair, P::EyeballL, P::EyeballR}) {
                EXPECT_TRUE(near(part(back)->getPosition(), c->home(back))) << static_cast<int>(back);
            }
            EXPECT_TRUE(c->isScheduled(T::Character_Breathing));
            EXPECT_TRUE(c->isScheduled(T::RandomExpression));
        }
    }
}

// A tap without a move (dress-up room): the eyes glance 1.5 % of the way
// towards it and return in 0.2 s; breathing goes on at 3.0 s; the next random
// face comes 5.0 s after the finger was lifted.
TEST_F(PatientTest, ATapGlancesAndRestartsTheTimers) {
    PatientCharacter* c = open(1, CharacterScene::DressUp, true);
    harness_.stepSeconds(4.0);  // a random face would come at 5.0 s
    const stage::Point tap = at(700, 100);
    harness_.touchDown(tap);
    const stage::Point home = c->home(P::EyeballL);
    EXPECT_TRUE(near(part(P::EyeballL)->getPosition(), home + (tap - home) * 0.015f));
    harness_.touchUp(tap);
    harness_.stepSeconds(0.2);
    EXPECT_TRUE(near(part(P::EyeballL)->getPosition(), home));

    harness_.log().clear();
    harness_.stepSeconds(4.7);
    EXPECT_FALSE(harness_.log().contains("unschedule Breathing")) << "no random face before 5 s";
    EXPECT_TRUE(c->isScheduled(T::Character_Breathing));
    harness_.stepSeconds(0.2);
    EXPECT_TRUE(harness_.log().contains("unschedule Breathing"));
}

// Timers are identified by their operation, and end with the scene.
TEST_F(PatientTest, TimersBelongToTheSceneAndEndWithIt) {
    stage::Scheduler* scheduler = stage::Director::getInstance()->getScheduler();
    const size_t before = scheduler->timerCount();
    PatientCharacter* c = open(1, CharacterScene::Diagnosis);
    c->schedule(T::Character_Breathing, 1.0f);
    c->schedule(T::Character_Breathing, 3.0f);  // only the interval changes
    c->unschedule(T::fun_eyeResume);            // not scheduled: nothing happens
    c->scheduleOnce(T::NormalExpression, 0.5f);
    EXPECT_EQ(scheduler->timerCount(), before + 2);
    EXPECT_TRUE(c->isScheduled(T::Character_Breathing));
    EXPECT_FALSE(c->isScheduled(T::fun_eyeResume));

    // A new scene replaces the room: the component goes with its layer and
    // its timers with it.
    harness_.runScene(stage::Scene::create());
    harness_.stepFrames(2);
    EXPECT_EQ(scheduler->timerCount(), before);
    harness_.stepSeconds(4.0);  // and nothing fires on the old room
}

}  // namespace
}  // namespace patient_test
