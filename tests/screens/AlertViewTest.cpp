// The alert view: its nodes and pop-in, the buttons calling the target's
// method with the target itself before the alert goes, one press only, and
// touches outside the buttons reaching what lies behind.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AlertView.h"
#include "ScreensFixture.h"
#include "stage/core/GLView.h"
#include "stage/scene/Label.h"
#include "stage/scene/Layer.h"
#include "stage/scene/Menu.h"
#include "stage/scene/MenuItemSprite.h"
#include "stage/scene/Sprite.h"

using stage::testing::Harness;

namespace {

// The caller: records each call, its argument and whether the alert was
// still on screen at that moment.
class Caller : public stage::Node {
public:
    // Both methods have the signature that AlertView::create takes for its buttons, and they
    // differ just in the name they record.
    void yes(stage::Ref* arg) { record("yes", arg); }
    void no(stage::Ref* arg) { record("no", arg); }

    // Must be set before a press; while it is null, record notes the alert as gone.
    AlertView* alert = nullptr;
    std::vector<std::string> calls;
    std::vector<stage::Ref*> args;
    std::vector<bool> alertStillThere;

private:
    // Adds one entry to each of the three lists, so the same index in all of them describes the
    // same call. The parent is read during the call because a removed node no longer has one.
    void record(const char* what, stage::Ref* arg) {
        calls.push_back(what);
        args.push_back(arg);
        alertStillThere.push_back(alert && alert->getParent() != nullptr);
    }
};

// A screen behind the alert that counts the touches reaching it.
class Behind : public stage::Layer {
public:
    // Counts calls, not fingers: touches that arrive together in one set add 1.
    void touchesBegan(const stage::TouchSet&) override { ++began; }
    int began = 0;
};

// Body 280 × 200 centred on (160, 240); the two 110 × 44 buttons side by
// side with 7 points between them, their centres 16 + 22 above its bottom.
const stage::Point kButton1(160 - 58.5f, 140 + 38);
// The offset 58.5 is half of 110 + 7, so the centres lie 117 apart. The body's bottom is at 240 -
// 100 = 140, which puts both centres at y = 178.
const stage::Point kButton2(160 + 58.5f, 140 + 38);

// Puts the touch counter, the caller and the alert into one scene, with the alert added last so
// that it lies on top. The tests press at fixed points and read what the two helpers recorded.
class Alert : public screens_test::ScreensTest {
protected:
    void SetUp() override {
        stage::Scene* scene = stage::Scene::create();
        behind_ = new Behind();
        behind_->init();
        // Without this the layer would get no touches, and its count would prove nothing.
        behind_->setTouchEnabled(true);
        scene->addChild(behind_);
        // The scene took its own reference in addChild; giving up the one from new leaves the
        // scene as the owner, so the pointer is good as long as the scene is. The caller below is
        // handled the same way.
        behind_->release();
        caller_ = new Caller();
        scene->addChild(caller_);
        caller_->release();
        alert_ = AlertView::create("Well done!", "The patient is feeling much better now, thank you doctor.", "Again",
                                   "Home", caller_, &Caller::yes, &Caller::no);
        ASSERT_NE(alert_, nullptr);
        caller_->alert = alert_;
        scene->addChild(alert_);
        harness_.runScene(scene);
    }

    // Searches below alert_, so it serves while the alert exists; after a press the tests search
    // from the running scene instead.
    stage::Sprite* body() const { return Harness::findByPicture(alert_, "alert_body.png"); }
    std::vector<stage::Label*> labels(stage::Node* root) const {
        std::vector<stage::Label*> out;
        collect(root, out);
        return out;
    }
    // Walks the tree depth first, taking a node before its children, so labels come out in child
    // order and the root itself counts if it is a label.
    static void collect(stage::Node* n, std::vector<stage::Label*>& out) {
        if (auto* l = dynamic_cast<stage::Label*>(n)) out.push_back(l);
        for (stage::Node* c : n->getChildren()) collect(c, out);
    }

    Behind* behind_ = nullptr;
    Caller* caller_ = nullptr;
    AlertView* alert_ = nullptr;
};

}  // namespace

TEST_F(Alert, BuildsTheDimmedBackgroundBodyTitleMessageAndTwoLabelledButtons) {
    EXPECT_FLOAT_EQ(alert_->getPositionX(), 160);
    EXPECT_FLOAT_EQ(alert_->getPositionY(), 240);
    const auto& c = alert_->getChildren();
    // The order of children is checked here as well as the z-orders, because the checks below
    // reach nodes by index.
    ASSERT_EQ(c.size(), 2u);
    auto* bg = dynamic_cast<stage::Sprite*>(c[0]);
    ASSERT_EQ(bg, Harness::findByPicture(alert_, "alertbg.png"));
    EXPECT_EQ(bg->getZOrder(), 1000);
    EXPECT_EQ(bg->getColor().r, 255);
    EXPECT_EQ(bg->getColor().g, 0);
    EXPECT_EQ(bg->getColor().b, 0);
    EXPECT_EQ(c[1], body());
    EXPECT_EQ(body()->getZOrder(), 1001);
    // Both pictures sit at the alert's own origin, so moving the alert moves the whole view.
    for (stage::Node* n : c) EXPECT_EQ(n->getPosition(), stage::Point(0, 0));

    // Positions inside the body count from its lower left corner. For the 280 × 200 body the menu
    // belongs at (140, 38), the title at (140, 160) and the message at (140, 100) with a width of
    // 260.
    const float w = body()->getContentSize().width, h = body()->getContentSize().height;
    const auto& b = body()->getChildren();
    ASSERT_EQ(b.size(), 3u);
    auto* menu = dynamic_cast<stage::Menu*>(b[0]);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->getChildrenCount(), 2u);
    auto* item = dynamic_cast<stage::MenuItemSprite*>(menu->getChildren()[0]);
    const float itemW = item->getContentSize().width, itemH = item->getContentSize().height;
    EXPECT_EQ(menu->getPosition(), stage::Point(w * 0.5f, 16 + itemH * 0.5f));
    // Measured from centre to centre, so one button width plus the gap: 110 + 7 = 117.
    EXPECT_FLOAT_EQ(menu->getChildren()[1]->getPositionX() - menu->getChildren()[0]->getPositionX(), itemW + 7);

    auto* title = dynamic_cast<stage::Label*>(b[1]);
    auto* message = dynamic_cast<stage::Label*>(b[2]);
    ASSERT_TRUE(title && message);
    EXPECT_EQ(title->getString(), "Well done!");
    EXPECT_EQ(title->getFontName(), "angrybirdsregular");
    EXPECT_FLOAT_EQ(title->getFontSize(), 25);
    EXPECT_EQ(title->getPosition(), stage::Point(w * 0.5f, h - 40));
    EXPECT_FLOAT_EQ(message->getFontSize(), 20);
    EXPECT_FLOAT_EQ(message->getDimensions().width, w - 20);
    EXPECT_EQ(message->getHorizontalAlignment(), stage::Label::HAlign::Center);
    EXPECT_EQ(message->getPosition(), stage::Point(w * 0.5f, h - 100));

    const char* texts[] = {"Again", "Home"};
    // The menu's child order is the order of the texts passed to create.
    for (int i = 0; i < 2; ++i) {
        std::vector<stage::Label*> on = labels(menu->getChildren()[i]);
        ASSERT_EQ(on.size(), 1u);
        EXPECT_EQ(on[0]->getString(), texts[i]);
        EXPECT_FLOAT_EQ(on[0]->getFontSize(), 20);
        // Channels cannot be negative, so a sum of 0 means that all three are 0: black text.
        EXPECT_EQ(on[0]->getColor().r + on[0]->getColor().g + on[0]->getColor().b, 0);
        // The text sits 6 points above the button's middle, at 6 + 22 = 28 for a height of 44.
        EXPECT_EQ(on[0]->getPosition(), stage::Point(itemW * 0.5f, 6 + itemH * 0.5f));
    }
}

TEST_F(Alert, BackgroundFadesInAndTheBodyPops) {
    stage::Sprite* bg = Harness::findByPicture(alert_, "alertbg.png");
    // One frame has already run when the scene started, so the fade is under way; an even fade to
    // 225 in 0.1 s would stand near 37 here.
    EXPECT_LT(bg->getOpacity(), 60);
    harness_.stepSeconds(0.1);
    EXPECT_EQ(bg->getOpacity(), 225);
    // 1.1 at 0.15 s, 0.9 at 0.25 s, 1.0 at 0.3 s.
    harness_.stepSeconds(0.05 - 1.0 / 60);
    EXPECT_NEAR(body()->getScale(), 1.1f, 0.01f);
    harness_.stepSeconds(0.1);
    EXPECT_NEAR(body()->getScale(), 0.9f, 0.01f);
    harness_.stepSeconds(0.05);
    EXPECT_NEAR(body()->getScale(), 1.0f, 1e-3);
}

TEST_F(Alert, EachButtonCallsItsMethodWithTheTargetThenRemovesTheAlert) {
    for (bool first : {true, false}) {
        SCOPED_TRACE(first ? "button 1" : "button 2");
        // The first press removes the alert, so each round builds a new scene with a caller whose
        // lists are empty. The member pointers then refer to the new nodes.
        SetUp();
        // The pop-in ends at 0.3 s; after that the body has scale 1 and the buttons lie at the
        // points computed above.
        harness_.stepSeconds(0.5);
        harness_.tap(first ? kButton1 : kButton2);
        harness_.stepFrames(1);
        ASSERT_EQ(caller_->calls, std::vector<std::string>{first ? "yes" : "no"});
        // The argument is the target given to create, not the menu item that was pressed.
        EXPECT_EQ(caller_->args[0], caller_) << "the target itself";
        EXPECT_TRUE(caller_->alertStillThere[0]) << "called before the alert goes";
        // Searched from the scene because the alert has been removed and alert_ may no longer be
        // valid.
        EXPECT_EQ(Harness::findByPicture(harness_.runningScene(), "alert_body.png"), nullptr);
    }
}

TEST_F(Alert, TwoPressesDeliveredInOneFrameCallOnce) {
    harness_.stepSeconds(0.5);
    // Both taps queued before the frame that dispatches them.
    stage::GLView* view = stage::GLView::getInstance();
    for (const stage::Point& p : {kButton1, kButton2}) {
        // The view takes raw frame pixels, so the design points are converted first. Both taps can
        // use id 0 because the first ends before the second begins.
        stage::Point px = harness_.designToFramePixel(p);
        int id = 0;
        view->handleTouchesBegin(1, &id, &px.x, &px.y);
        view->handleTouchesEnd(1, &id, &px.x, &px.y);
    }
    harness_.stepFrames(2);
    // The first press wins; the second, on the other button, must be ignored although it was
    // queued before the alert could go.
    EXPECT_EQ(caller_->calls, std::vector<std::string>{"yes"});
}

TEST_F(Alert, TouchesOutsideTheButtonsReachWhatLiesBehind) {
    harness_.stepSeconds(0.5);
    // The body covers y from 140 to 340 and the buttons from 156 to 200, so 280 is on the body but
    // clear of them; 450 is above the body.
    harness_.tap(stage::Point(160, 280));  // on the body, away from the buttons
    harness_.tap(stage::Point(20, 450));   // on the dimmed background
    EXPECT_EQ(behind_->began, 2);
    EXPECT_TRUE(caller_->calls.empty());
    harness_.tap(kButton1);  // a button keeps its touch
    EXPECT_EQ(behind_->began, 2);
}

TEST_F(Alert, AButtonWithoutAMethodOnlyCloses) {
    // Replaces the scene from SetUp, so the fixture's alert and caller play no part in this test.
    harness_.runScene(stage::Scene::create());
    stage::Scene* scene = harness_.runningScene();
    AlertView* alert = AlertView::create("t", "m", "a", "b", nullptr, nullptr, nullptr);
    scene->addChild(alert);
    // The upper alert has the lower one as its target. It is closed first, so its target is still
    // in the scene when it is called.
    AlertView* other = AlertView::create("t", "m", "a", "b", alert, &AlertView::blank, &AlertView::blank);
    scene->addChild(other);
    harness_.stepSeconds(0.5);
    harness_.tap(kButton2);  // the alert on top
    harness_.stepFrames(1);
    // The two alerts lie at the same place, so this press can reach the lower one now that the
    // upper one is gone.
    harness_.tap(kButton1);
    harness_.stepFrames(1);
    EXPECT_TRUE(Harness::findAllByPicture(scene, "alert_body.png").empty());
    // The message belongs to the lower alert, which was created with neither target nor methods;
    // it must still close.
    EXPECT_TRUE(harness_.log().containsFragment("without a target or method"));
}
