// Touch dispatch: priorities, the later-registered-first rule, swallowing,
// claimed touches, multi-touch and the hold while a scene transition runs,
// driven through the GL view.
#include <gtest/gtest.h>

#include <string>

#include "stage/core/Director.h"
#include "stage/core/Touch.h"
#include "stage/core/TouchDispatcher.h"
#include "stage/scene/Layer.h"
#include "stage/scene/Scene.h"
#include "stage/scene/TransitionScene.h"
#include "stage_test/Harness.h"

using namespace stage;
using stage::testing::Harness;

namespace {

// Delegates of several kinds append a short text to this shared journal in their callbacks, and
// the tests compare it with the expected list, which proves both who was called and in what order.
// Touches are fed in through the harness and reach the delegates by way of the dispatcher. The
// journal is global, so it has to be cleared before each stretch a test wants to judge. Delegates
// are mostly local variables, so they must be unregistered before their test returns.
std::vector<std::string> gJournal;

// The claims flag is what touchBegan answers. A delegate that answers false hears nothing more of
// that touch; whether a claimed touch is also hidden from others is decided by the swallow flag at
// registration.
class Targeted : public TargetedTouchDelegate {
public:
    Targeted(std::string name, bool claims) : name_(std::move(name)), claims_(claims) {}
    bool touchBegan(Touch* t) override {
        gJournal.push_back(name_ + ".began" + std::to_string(t->getId()));
        return claims_;
    }
    void touchMoved(Touch* t) override { gJournal.push_back(name_ + ".moved" + std::to_string(t->getId())); }
    void touchEnded(Touch* t) override {
        gJournal.push_back(name_ + ".ended" + std::to_string(t->getId()));
        // Positions are kept only when a touch ends, so with several fingers they belong to the
        // one lifted last.
        last = t->getLocation();
        previous = t->getPreviousLocation();
    }
    void touchCancelled(Touch* /*t*/) override { gJournal.push_back(name_ + ".cancelled"); }
    Point last, previous;

private:
    std::string name_;
    bool claims_;
};

// Entries carry the size of the set and not the touch ids, so "began x2" means one call with two
// fingers.
class Standard : public StandardTouchDelegate {
public:
    explicit Standard(std::string name) : name_(std::move(name)) {}
    void touchesBegan(const TouchSet& s) override { gJournal.push_back(name_ + ".began x" + std::to_string(s.size())); }
    void touchesMoved(const TouchSet& s) override { gJournal.push_back(name_ + ".moved x" + std::to_string(s.size())); }
    void touchesEnded(const TouchSet& s) override { gJournal.push_back(name_ + ".ended x" + std::to_string(s.size())); }

private:
    std::string name_;
};

struct Fixture {
    Harness h;
    // Members are initialised in the order they are declared, so the harness exists before the
    // director is asked for its dispatcher.
    TouchDispatcher* d = Director::getInstance()->getTouchDispatcher();
    Fixture() {
        h.runScene(Scene::create());
        gJournal.clear();
    }
};

}  // namespace

TEST(TouchDispatcher, LowerPriorityFirstAndLaterRegisteredFirstAmongEquals) {
    Fixture f;
    Targeted early("early", false), late("late", false), first("first", false), last("last", false);
    Standard layer("layer");
    f.d->addStandardDelegate(&layer, 0);
    f.d->addTargetedDelegate(&early, -128, true);
    f.d->addTargetedDelegate(&last, 5, true);
    f.d->addTargetedDelegate(&first, -150, false);
    f.d->addTargetedDelegate(&late, -128, true);
    f.h.touchDown(Point(10, 10));
    // Targeted delegates come first, sorted by priority: -150, -128, -128, 5. Of the two equal
    // ones the later registered leads. The standard layer comes last although its priority 0 is
    // lower than 5 and it was registered first, because priorities order delegates only within
    // their own kind.
    EXPECT_EQ(gJournal, (std::vector<std::string>{"first.began0", "late.began0", "early.began0", "last.began0",
                                                   "layer.began x1"}));
    f.d->removeAllDelegates();
}

TEST(TouchDispatcher, SwallowingClaimHidesTheTouchFromLaterDelegates) {
    Fixture f;
    Targeted menu("menu", true), below("below", true);
    Standard layer("layer");
    f.d->addTargetedDelegate(&below, 0, true);
    f.d->addTargetedDelegate(&menu, -128, true);
    f.d->addStandardDelegate(&layer, 0);
    f.h.touchDown(Point(10, 10));
    f.h.touchMove(Point(20, 10));
    f.h.touchUp(Point(30, 10));
    // The menu has the lower priority number, is asked first and claims the touch. The other
    // targeted delegate is then not even asked, and the layer misses the whole touch, including
    // the move and the end.
    EXPECT_EQ(gJournal, (std::vector<std::string>{"menu.began0", "menu.moved0", "menu.ended0"}));
    f.d->removeAllDelegates();
}

TEST(TouchDispatcher, NonSwallowingClaimLetsTheTouchThrough) {
    Fixture f;
    Targeted scroll("scroll", true), menu("menu", false);
    Standard layer("layer");
    // Registered without swallowing, so its claim does not stop the menu from being asked or the
    // layer from hearing the touch.
    f.d->addTargetedDelegate(&scroll, -150, false);
    f.d->addTargetedDelegate(&menu, -128, true);
    f.d->addStandardDelegate(&layer, 0);
    f.h.touchDown(Point(10, 10));
    f.h.touchUp(Point(10, 10));
    // Only the delegate that claimed on began hears the end.
    EXPECT_EQ(gJournal, (std::vector<std::string>{"scroll.began0", "menu.began0", "layer.began x1", "scroll.ended0",
                                                   "layer.ended x1"}));
    f.d->removeAllDelegates();
}

TEST(TouchDispatcher, EachFingerIsTrackedByItsOwnId) {
    Fixture f;
    Targeted claimer("menu", true);
    Standard layer("layer");
    f.d->addTargetedDelegate(&claimer, -128, true);
    f.d->addStandardDelegate(&layer, 0);
    // Two fingers in one event: the menu swallows both, the layer sees none.
    f.h.touchesDown({{1, Point(10, 10)}, {2, Point(50, 50)}});
    // A targeted delegate gets one call per finger even when both arrive in the same event.
    EXPECT_EQ(gJournal, (std::vector<std::string>{"menu.began1", "menu.began2"}));
    gJournal.clear();
    // The fingers lift in the opposite order to their landing, so a mix-up between ids would show
    // in the journal.
    f.h.touchUp(Point(12, 12), 2);
    f.h.touchUp(Point(11, 11), 1);
    EXPECT_EQ(gJournal, (std::vector<std::string>{"menu.ended2", "menu.ended1"}));
    EXPECT_NEAR(claimer.last.x, 11, 1e-3);
    // Finger 1 went down at x 10 and lifted at 11. A previous value of 10 shows that finger 2's
    // lift at 12 did not overwrite its history.
    EXPECT_NEAR(claimer.previous.x, 10, 1e-3);

    // Now a delegate that declines: the layer gets both fingers as one set.
    f.d->removeAllDelegates();
    // No targeted delegate is registered now, so nothing takes fingers out of the set and each
    // event reaches the layer as one call with two touches.
    f.d->addStandardDelegate(&layer, 0);
    gJournal.clear();
    f.h.touchesDown({{3, Point(10, 10)}, {4, Point(50, 50)}});
    f.h.touchesMove({{3, Point(11, 10)}, {4, Point(51, 50)}});
    f.h.touchesUp({{3, Point(11, 10)}, {4, Point(51, 50)}});
    EXPECT_EQ(gJournal, (std::vector<std::string>{"layer.began x2", "layer.moved x2", "layer.ended x2"}));
    f.d->removeAllDelegates();
}

TEST(TouchDispatcher, EventsForUnknownTouchesAreIgnored) {
    Fixture f;
    Standard layer("layer");
    f.d->addStandardDelegate(&layer, 0);
    // Touch 7 never went down, so the dispatcher has no record of it and drops both the move and
    // the end.
    f.h.touchMove(Point(10, 10), 7);
    f.h.touchUp(Point(10, 10), 7);
    EXPECT_TRUE(gJournal.empty());
    f.d->removeAllDelegates();
}

namespace {
// Changes the delegate list from inside a dispatch by removing itself and one other delegate. It
// declines the touch, so only the removal can keep the other from being asked.
class SelfRemoving : public TargetedTouchDelegate {
public:
    explicit SelfRemoving(TouchDispatcher* d, TargetedTouchDelegate* other) : d_(d), other_(other) {}
    bool touchBegan(Touch*) override {
        gJournal.push_back("self.began");
        d_->removeDelegate(this);
        d_->removeDelegate(other_);
        return false;
    }

private:
    TouchDispatcher* d_;
    TargetedTouchDelegate* other_;
};
}  // namespace

TEST(TouchDispatcher, DelegateRemovedDuringDispatchIsNotCalled) {
    Fixture f;
    Targeted victim("victim", true);
    SelfRemoving remover(f.d, &victim);
    f.d->addTargetedDelegate(&victim, 0, true);
    // Priority -1 puts the remover ahead of the victim at 0, so the victim is still waiting for
    // its turn when it is removed.
    f.d->addTargetedDelegate(&remover, -1, true);
    f.h.touchDown(Point(10, 10));
    EXPECT_EQ(gJournal, (std::vector<std::string>{"self.began"}));
    // Both registrations are already gone, so this test needs no removeAllDelegates at its end.
    EXPECT_EQ(f.d->delegateCount(), 0u);
}

namespace {
// A scene's layer that journals what it hears: targeted (claims every touch,
// lets it through) or standard.
class HearingLayer : public Layer {
public:
    static HearingLayer* create(const std::string& name, TouchMode mode) {
        auto* l = new HearingLayer();
        l->init();
        l->name_ = name;
        l->setTouchMode(mode);
        // The targeted layer claims every touch, so with swallowing on the standard layer in the
        // same scene would stay silent.
        l->setSwallowsTouches(false);
        l->setTouchEnabled(true);
        l->autorelease();
        return l;
    }
    // The comma expression writes the entry first and then yields true, which claims the touch so
    // that its later phases are heard too.
    bool touchBegan(Touch* t) override { return note("began", t), true; }
    void touchMoved(Touch* t) override { note("moved", t); }
    void touchEnded(Touch* t) override { note("ended", t); }
    void touchCancelled(Touch* t) override { note("cancelled", t); }
    // Set callbacks record only the first touch. That is enough here because each event carries a
    // single finger.
    void touchesBegan(const TouchSet& s) override { note("began", s.front()); }
    void touchesMoved(const TouchSet& s) override { note("moved", s.front()); }
    void touchesEnded(const TouchSet& s) override { note("ended", s.front()); }
    void touchesCancelled(const TouchSet& s) override { note("cancelled", s.front()); }

private:
    void note(const char* what, Touch* t) { gJournal.push_back(name_ + "." + what + std::to_string(t->getId())); }
    std::string name_;
};

// "name.menu" (targeted) over "name.layer" (standard).
Scene* hearingScene(const std::string& name) {
    Scene* s = Scene::create();
    s->addChild(HearingLayer::create(name + ".layer", Layer::TouchMode::AllAtOnce));
    s->addChild(HearingLayer::create(name + ".menu", Layer::TouchMode::OneByOne));
    return s;
}
}  // namespace

TEST(TouchDispatcher, ATransitionCancelsTheFingersDownAndNeitherSceneHearsTouchesUntilItEnds) {
    Harness h;
    h.runScene(hearingScene("old"));
    gJournal.clear();
    h.touchDown(Point(10, 10), 1);
    Scene* fresh = hearingScene("new");
    // The replacement does not happen at once but in the next frame, which the move below steps.
    Director::getInstance()->replaceScene(TransitionScene::create(0.5f, fresh));
    h.touchMove(Point(20, 10), 1);  // the frame that starts the transition
    // The frame that starts the transition cancels finger 1 for both old layers, and its move is
    // not delivered.
    EXPECT_EQ(gJournal, (std::vector<std::string>{"old.menu.began1", "old.layer.began1", "old.menu.cancelled1",
                                                   "old.layer.cancelled1"}));
    gJournal.clear();
    h.tap(Point(30, 30), 2);        // during the transition
    // The new scene never hears this finger begin, so its move and lift after the transition are
    // ignored as well.
    h.touchDown(Point(40, 40), 3);  // begins during it, lifts after it
    h.touchUp(Point(20, 10), 1);    // the cancelled finger lifts
    // 0.6 s outlasts the 0.5 s transition. The check that follows confirms that the new scene is
    // now running by itself.
    h.stepSeconds(0.6);
    ASSERT_EQ(h.runningScene(), fresh);
    h.touchMove(Point(41, 40), 3);
    h.touchUp(Point(41, 40), 3);
    EXPECT_EQ(gJournal, std::vector<std::string>{});

    h.tap(Point(50, 50), 4);  // the new scene alone hears the next touch
    EXPECT_EQ(gJournal, (std::vector<std::string>{"new.menu.began4", "new.layer.began4", "new.menu.ended4",
                                                   "new.layer.ended4"}));
}
