// Scene changes through VYNNavigation: every numbered transition wraps the
// new scene and hands over to it, unknown numbers change nothing, and every
// route applies the stored vertical scale.
#include <gtest/gtest.h>

#include "VYNNavigation.h"
#include "VYNTransition.h"
#include "stage/action/MoveBy.h"
#include "stage/core/Director.h"
#include "stage/platform/UserDefault.h"
#include "stage/scene/Scene.h"
#include "stage/scene/TransitionScene.h"
#include "stage_test/Harness.h"

using stage::Director;
using stage::Scene;
using stage::testing::Harness;

namespace {

// The tests put a first scene on screen, ask VYNNavigation for a change and then step frames,
// because a requested scene only waits as the director's next scene until a frame runs. Checks
// made before a step therefore look at the pending scene, and checks made after it look at the
// running one. With a transition there are two stages: the wrapper runs first, then the scene
// inside it. The director and the stored settings are reached through singletons, so each run
// builds its own Harness before touching them.
Scene* showFirstScene(Harness& h) {
    Scene* first = Scene::create();
    h.runScene(first);
    return first;
}

}  // namespace

TEST(VYNNavigationTest, EveryKnownKindWrapsTheSceneAndHandsOverWhenItEnds) {
    for (int kind = VYNTransitionFirst; kind <= VYNTransitionLast; ++kind) {
        SCOPED_TRACE(kind);
        // A new harness for each kind keeps one transition's scenes out of the next round.
        Harness h;
        showFirstScene(h);
        Scene* next = Scene::create();
        VYNNavigation::presentView(next, kind, 0.25f);
        // Read before any frame is stepped, while the wrapper is still pending; the cast gives
        // null if the scene was queued without a transition.
        auto* wrapper = dynamic_cast<stage::TransitionScene*>(Director::getInstance()->getNextScene());
        ASSERT_NE(wrapper, nullptr);
        EXPECT_EQ(wrapper->getInScene(), next);
        EXPECT_FLOAT_EQ(wrapper->getDuration(), 0.25f);
        h.stepFrames(1);
        EXPECT_EQ(h.runningScene(), wrapper);
        // The full duration passes after the wrapper's first frame, and two more frames leave room
        // for the handover itself.
        h.stepSeconds(0.25);
        h.stepFrames(2);
        EXPECT_EQ(h.runningScene(), next);
        EXPECT_TRUE(next->isRunning());
    }
}

TEST(VYNNavigationTest, AKindOutsideTheListLeavesTheRunningSceneOnScreen) {
    for (int kind : {34, -1, 1000}) {
        SCOPED_TRACE(kind);
        Harness h;
        Scene* first = showFirstScene(h);
        Scene* next = Scene::create();
        // The refused scene gets no other owner, so this reference keeps it alive through the
        // stepped frames for the isRunning check; the release below balances it.
        next->retain();
        VYNNavigation::presentView(next, kind, 1.0f);
        EXPECT_EQ(Director::getInstance()->getNextScene(), nullptr);
        // Longer than the requested 1.0 s, so a transition started by mistake would have finished
        // and shown itself.
        h.stepSeconds(1.5);
        EXPECT_EQ(h.runningScene(), first);
        EXPECT_FALSE(next->isRunning());
        next->release();
    }
}

TEST(VYNNavigationTest, TheStoredScaleGoesToTheTransitionAndEveryNewScene) {
    Harness h;
    Scene* first = showFirstScene(h);
    stage::UserDefault::getInstance()->setFloatForKey("Scale_Ratio", 0.92f);
    first->setScaleY(0.92f);  // squeezed by the host meanwhile

    Scene* second = Scene::create();
    second->retain();  // looked at again after it has been replaced
    VYNNavigation::presentView(second, VYNTransitionFade, 0.5f);
    Scene* wrapper = Director::getInstance()->getNextScene();
    EXPECT_FLOAT_EQ(wrapper->getScaleY(), 0.92f);
    EXPECT_EQ(wrapper->getAnchorPoint(), stage::Point(0.5f, 0.0f));
    // The scene being left goes back to 1 at the request itself, not at the handover: no frame has
    // been stepped yet.
    EXPECT_FLOAT_EQ(first->getScaleY(), 1.0f);
    h.stepSeconds(0.6);
    ASSERT_EQ(h.runningScene(), second);
    EXPECT_FLOAT_EQ(second->getScaleY(), 0.92f);

    Scene* third = Scene::create();
    // Without a kind the scene is replaced directly, so a single frame is enough and no wrapper
    // comes in between.
    VYNNavigation::presentView(third);
    h.stepFrames(1);
    EXPECT_EQ(h.runningScene(), third);
    EXPECT_FLOAT_EQ(third->getScaleY(), 0.92f);
    EXPECT_EQ(third->getAnchorPoint(), stage::Point(0.5f, 0.0f));
    EXPECT_FLOAT_EQ(second->getScaleY(), 1.0f);
    second->release();

    Scene* pushed = Scene::create();
    VYNNavigation::pushView(pushed);
    h.stepFrames(1);
    EXPECT_EQ(h.runningScene(), pushed);
    EXPECT_FLOAT_EQ(pushed->getScaleY(), 0.92f);
}

TEST(VYNNavigationTest, PushPopRootEndPauseAndResume) {
    Harness h;
    Scene* root = showFirstScene(h);
    VYNNavigation::pushView(Scene::create());
    h.stepFrames(1);
    Scene* top = Scene::create();
    VYNNavigation::pushView(top);
    h.stepFrames(1);
    // Root, the unnamed middle scene and top make three. One pop leaves two, so popToRootView
    // still has a scene to remove.
    EXPECT_EQ(Director::getInstance()->sceneStackSize(), 3u);
    EXPECT_FALSE(root->isRunning());

    VYNNavigation::popView();
    h.stepFrames(1);
    EXPECT_EQ(Director::getInstance()->sceneStackSize(), 2u);
    VYNNavigation::popToRootView();
    h.stepFrames(1);
    EXPECT_EQ(h.runningScene(), root);
    EXPECT_EQ(Director::getInstance()->sceneStackSize(), 1u);

    // Paused: actions stand still; resumed: they go on.
    root->runAction(stage::MoveBy::create(1.0f, stage::Point(60, 0)));
    VYNNavigation::pause();
    // The move covers 60 points in 1 s, so x would be about 30 by now if the pause did not hold.
    h.stepSeconds(0.5);
    EXPECT_FLOAT_EQ(root->getPositionX(), 0);
    VYNNavigation::resume();
    // Slightly more than the move's whole second, so it has ended at exactly 60.
    h.stepSeconds(1.1);
    EXPECT_FLOAT_EQ(root->getPositionX(), 60);

    VYNNavigation::end();
    h.stepFrames(1);
    EXPECT_TRUE(Director::getInstance()->hasEnded());
}
