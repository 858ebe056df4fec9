// Scene switching order, the scene stack, and the stored vertical scale
// applied on replace and push.
#include <gtest/gtest.h>

#include "stage/action/MoveBy.h"
#include "stage/core/Application.h"
#include "stage/core/Director.h"
#include "stage/core/FrameClock.h"
#include "stage/platform/UserDefault.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/Sprite.h"
#include "stage/scene/Layer.h"
#include "stage/scene/Scene.h"
#include "stage/scene/TransitionScene.h"
#include "stage_test/Harness.h"

using namespace stage;
using stage::testing::Harness;

namespace {

// Drives scene changes through the Director and judges them by what they leave behind: lines in
// one shared journal, entries in the texture cache, the count of live objects and back-key
// counters. Scenes append their enter, entered and exit lines in call order, so a test clears the
// journal before the step it wants to judge. Replace, push and pop only request a switch, so a
// frame is stepped before its outcome is checked. The last tests leave scenes aside and cover the
// frame clock and the launch hook.
std::vector<std::string> gJournal;

// Each hook writes its line before calling the Scene version, so a scene's own line precedes
// anything the base call sets off. The base calls must stay, as the engine's own enter and exit
// work runs in them.
class NamedScene : public Scene {
public:
    // The reference from new is handed to the autorelease pool, so the scene outlives the frame
    // only if the harness, the Director or a parent takes hold of it first.
    static NamedScene* create(const std::string& name) {
        NamedScene* s = new NamedScene();
        s->name_ = name;
        s->init();
        s->autorelease();
        return s;
    }
    void onEnter() override {
        gJournal.push_back(name_ + ".enter");
        Scene::onEnter();
    }
    void onExit() override {
        gJournal.push_back(name_ + ".exit");
        Scene::onExit();
    }
    void onEnterTransitionDidFinish() override {
        gJournal.push_back(name_ + ".entered");
        Scene::onEnterTransitionDidFinish();
    }

private:
    std::string name_;
};

class BackLayer : public Layer {
public:
    static BackLayer* create() {
        BackLayer* l = new BackLayer();
        l->init();
        l->autorelease();
        return l;
    }
    // Counts calls, so a test can tell one delivery from none or from two.
    void keyBackClicked() override { ++backs; }
    int backs = 0;
};

}  // namespace

TEST(Director, ReplaceSwitchesAtTheNextFrameExitBeforeEnter) {
    Harness h;
    // The journal is global and still holds lines from tests that ran earlier.
    gJournal.clear();
    NamedScene* a = NamedScene::create("a");
    h.runScene(a);
    EXPECT_EQ(gJournal, (std::vector<std::string>{"a.enter", "a.entered"}));
    gJournal.clear();
    NamedScene* b = NamedScene::create("b");
    Director::getInstance()->replaceScene(b);
    // Until the next frame the old scene stays the running one and no hook has fired, so code that
    // calls replaceScene can finish its work on a live scene.
    EXPECT_EQ(Director::getInstance()->getRunningScene(), a);
    EXPECT_TRUE(gJournal.empty());
    h.stepFrames(1);
    EXPECT_EQ(gJournal, (std::vector<std::string>{"a.exit", "b.enter", "b.entered"}));
    EXPECT_EQ(Director::getInstance()->getRunningScene(), b);
    // Replace reuses the top slot of the stack, so the depth stays 1 where a push would make it 2.
    EXPECT_EQ(Director::getInstance()->sceneStackSize(), 1u);
}

TEST(Director, AReplacedScenesPicturesLeaveTheCacheAndSharedOnesStay) {
    Harness h;
    TextureCache* cache = TextureCache::getInstance();
    // The cache is shared by the whole process; emptying it keeps pictures loaded by other tests
    // from deciding the lookups below.
    cache->removeAllTextures();
    // Each sprite loads its picture under the file name, the same key the test later looks up.
    auto sceneOf = [](std::initializer_list<const char*> pictures) {
        NamedScene* s = NamedScene::create("s");
        for (const char* p : pictures) s->addChild(Sprite::create(p));
        return s;
    };
    h.runScene(sceneOf({"Bandage-Use.png", "Bandage-Use-1.png"}));
    Director::getInstance()->pushScene(sceneOf({"Background_Drawing.png"}));
    h.stepFrames(1);
    // A pushed-over scene is still alive: its pictures stay.
    EXPECT_NE(cache->textureForKey("Bandage-Use.png"), nullptr);
    Director::getInstance()->popScene();
    h.stepFrames(1);
    // After the pop no scene on the stack shows this picture, so it has left the cache.
    EXPECT_EQ(cache->textureForKey("Background_Drawing.png"), nullptr);
    // The new scene shares one of the old scene's two pictures. Clearing must spare what the
    // incoming scene uses and drop just the other one.
    Director::getInstance()->replaceScene(sceneOf({"Bandage-Use-1.png"}));
    h.stepFrames(1);
    EXPECT_EQ(cache->textureForKey("Bandage-Use.png"), nullptr);
    EXPECT_NE(cache->textureForKey("Bandage-Use-1.png"), nullptr);
}

TEST(Director, ReplacedSceneIsFreedAndItsActionsStopped) {
    Harness h;
    NamedScene* a = NamedScene::create("a");
    h.runScene(a);
    Node* child = Node::create();
    a->addChild(child);
    // Ten seconds cannot run out in one frame, so the move can only vanish because its scene was
    // replaced.
    child->runAction(MoveBy::create(10.f, Point(100, 0)));
    // Taken while a, its child and the move are alive and before b exists. With 10 objects counted
    // here, 10 + 1 - 3 = 8 must remain.
    long before = Ref::liveCount();
    h.runScene(NamedScene::create("b"));
    h.stepFrames(1);
    // a, its child and the move are gone; b is alive.
    EXPECT_EQ(Ref::liveCount(), before + 1 - 3);
}

TEST(Director, PushPopAndPopToRoot) {
    Harness h;
    gJournal.clear();
    Director* d = Director::getInstance();
    h.runScene(NamedScene::create("root"));
    d->pushScene(NamedScene::create("two"));
    h.stepFrames(1);
    d->pushScene(NamedScene::create("three"));
    h.stepFrames(1);
    EXPECT_EQ(d->sceneStackSize(), 3u);
    gJournal.clear();
    // The top scene exits and the one beneath enters again; it was kept on the stack, not rebuilt.
    d->popScene();
    h.stepFrames(1);
    EXPECT_EQ(gJournal, (std::vector<std::string>{"three.exit", "two.enter", "two.entered"}));
    d->pushScene(NamedScene::create("four"));
    h.stepFrames(1);
    gJournal.clear();
    // The stack is root, two, four. Scene two is dropped without a line because it already exited
    // when four was pushed over it.
    d->popToRootScene();
    h.stepFrames(1);
    EXPECT_EQ(gJournal, (std::vector<std::string>{"four.exit", "root.enter", "root.entered"}));
    EXPECT_EQ(d->sceneStackSize(), 1u);
    gJournal.clear();
    // With nothing beneath the root, this pop ends the Director: root exits, no scene enters and
    // the running scene becomes null.
    d->popScene();
    h.stepFrames(1);
    EXPECT_EQ(gJournal, (std::vector<std::string>{"root.exit"}));
    EXPECT_TRUE(d->hasEnded());
    EXPECT_EQ(d->getRunningScene(), nullptr);
}

TEST(Director, ReplaceAndPushApplyTheStoredVerticalScale) {
    Harness h;
    UserDefault* store = UserDefault::getInstance();
    store->setFloatForKey("Scale_Ratio", 1.0f);
    Director* d = Director::getInstance();
    Scene* first = Scene::create();
    h.runScene(first);
    EXPECT_FLOAT_EQ(first->getScaleY(), 1.0f);
    EXPECT_EQ(first->getAnchorPoint(), Point(0.5f, 0.5f));  // a push keeps the anchor

    store->setFloatForKey("Scale_Ratio", 0.92f);
    // Puts the outgoing scene into a squeezed and busy state, so that replace has something to
    // undo.
    first->setScaleY(0.92f);
    first->runAction(MoveBy::create(5.f, Point(10, 0)));
    Scene* second = Scene::create();
    // Scale, anchor and stopped actions are checked before a frame is stepped: replace applies
    // them during the call, although the switch itself waits.
    d->replaceScene(second);
    // The outgoing scene stops its actions and goes back to full height.
    EXPECT_FLOAT_EQ(first->getScaleY(), 1.0f);
    EXPECT_EQ(first->numberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(second->getScaleY(), 0.92f);
    EXPECT_FLOAT_EQ(second->getScaleX(), 1.0f);
    EXPECT_EQ(second->getAnchorPoint(), Point(0.5f, 0.0f));
    h.stepFrames(1);
    // Anchored at the bottom edge: the squeeze keeps the bottom at y = 0.
    EXPECT_NEAR(second->convertToWorldSpace(Point(0, 0)).y, 0, 1e-4);
    // The top edge comes down to 480 * 0.92 = 441.6, which leaves 38.4 points free above the
    // scene.
    EXPECT_NEAR(second->convertToWorldSpace(Point(0, 480)).y, 480 * 0.92f, 1e-3);

    Scene* pushed = Scene::create();
    // An anchor that differs both from the default and from the bottom one set by replace, so an
    // overwrite by push would show.
    pushed->setAnchorPoint(Point(0.5f, 1.0f));
    d->pushScene(pushed);
    EXPECT_FLOAT_EQ(pushed->getScaleY(), 0.92f);
    EXPECT_EQ(pushed->getAnchorPoint(), Point(0.5f, 1.0f));
    h.stepFrames(1);
}

TEST(Director, BackKeyReachesLayersOfTheRunningSceneThatEnabledIt) {
    Harness h;
    Scene* scene = Scene::create();
    BackLayer* on = BackLayer::create();
    BackLayer* off = BackLayer::create();
    on->setKeypadEnabled(true);
    scene->addChild(on);
    // Both layers sit in the same running scene; the keypad flag is the one difference between
    // them.
    scene->addChild(off);
    h.runScene(scene);
    h.pressBack();
    EXPECT_EQ(on->backs, 1);
    EXPECT_EQ(off->backs, 0);

    // Once its scene is replaced the layer no longer hears the key.
    on->retain();
    h.runScene(Scene::create());
    h.pressBack();
    EXPECT_EQ(on->backs, 1);
    on->release();
}

TEST(Director, NeitherSceneHearsTheBackKeyWhileATransitionRuns) {
    Harness h;
    Scene* old = Scene::create();
    BackLayer* going = BackLayer::create();
    going->setKeypadEnabled(true);
    old->addChild(going);
    h.runScene(old);
    // Keeps the old layer readable after its scene is gone. The new layer needs no such hold, as
    // its scene is still running at the end.
    going->retain();
    Scene* fresh = Scene::create();
    BackLayer* coming = BackLayer::create();
    coming->setKeypadEnabled(true);
    fresh->addChild(coming);
    Director::getInstance()->replaceScene(TransitionScene::create(0.5f, fresh));
    h.stepFrames(1);
    h.pressBack();
    // About 0.3 of the 0.5 seconds have passed, so the second press also falls inside the
    // transition.
    h.stepSeconds(0.3);
    h.pressBack();
    EXPECT_EQ(going->backs, 0);
    EXPECT_EQ(coming->backs, 0);
    // Together with the earlier steps this passes 0.6 seconds, beyond the transition's 0.5.
    h.stepSeconds(0.3);
    // Stops the test here if the transition is still in charge, since the next press would then
    // prove nothing.
    ASSERT_EQ(h.runningScene(), fresh);
    h.pressBack();
    EXPECT_EQ(going->backs, 0);
    EXPECT_EQ(coming->backs, 1) << "once the new scene runs alone it hears the key";
    going->release();
}

TEST(Director, FrameClockTurnsRealTimeIntoWholeFrames) {
    // One frame is 1/60 of a second, about 0.0167, and one call may yield at most 5 frames.
    FrameClock clock(1.0 / 60.0, 5);
    EXPECT_EQ(clock.advance(1.0 / 60.0), 1);
    EXPECT_EQ(clock.advance(0.01), 0);
    // 0.01 + 0.01 = 0.02 covers one frame and leaves about 0.0033 for later calls.
    EXPECT_EQ(clock.advance(0.01), 1);  // the remainder carried over
    EXPECT_EQ(clock.advance(2.0), 5);   // a stall runs at most five frames
    // Two seconds hold 120 frames. The ones beyond the five are dropped, not owed, or this call
    // would return more frames.
    EXPECT_EQ(clock.advance(0.0), 0);
}

namespace {
class App : public Application {
public:
    // The result decides what run returns: true gives 0 and false gives 1.
    bool applicationDidFinishLaunching() override {
        ++launches;
        return ok;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
    bool ok = true;
    int launches = 0;
};
}  // namespace

TEST(Application, RunCallsTheLaunchHookOnce) {
    App app;
    // Constructing the object is enough to register it as the instance, before run is called.
    EXPECT_EQ(Application::getInstance(), &app);
    EXPECT_EQ(app.run(), 0);
    EXPECT_EQ(app.launches, 1);
    app.ok = false;
    EXPECT_EQ(app.run(), 1);
}
