// The scrolling menu through the real touch path: which releases fire an
// item (the three rules and their 15-point threshold), the release point
// handed to the callback, the movedX left over from an earlier touch, and the
// failed-check lines for events arriving while not tracking.
#include <gtest/gtest.h>

#include <vector>

#include "GameState.h"
#include "VYNScrollingMenu.h"
#include "stage/core/Touch.h"
#include "stage/scene/Layer.h"
#include "stage/scene/MenuItem.h"
#include "stage/scene/Scene.h"
#include "stage_test/Harness.h"

using stage::Point;
using stage::testing::Harness;

namespace {

// Counts activations and records the shared touch point at each one.
class Receiver : public stage::Ref {
public:
    void onItem(stage::Ref*) {
        ++fired;
        points.emplace_back(getposX, getposY);
    }
    int fired = 0;
    std::vector<Point> points;
};

struct MenuFixture {
    Harness h;
    Receiver receiver;
    stage::Scene* scene = stage::Scene::create();
    VYNScrollingMenu* menu = nullptr;
    stage::MenuItem* item = nullptr;

    MenuFixture() {
        // One wide item centred on the window, so drags stay on it.
        item = stage::MenuItem::create(&receiver, STAGE_MENU_SELECTOR(Receiver::onItem));
        item->setContentSize(stage::Size(300, 100));
        menu = VYNScrollingMenu::create(item, nullptr);
        scene->addChild(menu);
        h.runScene(scene);
        getposX = getposY = 0;
    }
};

struct FireCase {
    const char* why;
    float begin;
    std::vector<float> moves;
    float end;
    bool fires;
};

}  // namespace

TEST(VYNScrollingMenuTest, FiresOnlyWhenTheReleaseStaysNearTheBeginAgainstTheLastMove) {
    const float y = 240;
    const std::vector<FireCase> cases = {
        {"tap without moves", 160, {}, 160, true},
        {"tap ending where it began after moves", 160, {170, 160}, 160, true},
        {"drag right ending 15 right does not fire", 100, {108, 115}, 115, false},
        {"drag right ending 14 right fires", 100, {107, 114}, 114, true},
        {"last move right, end 20 left: rule 1 only limits the right", 160, {170}, 140, true},
        {"drag left ending 15 left does not fire", 200, {190, 185}, 185, false},
        {"drag left ending 14 left fires", 200, {190, 186}, 186, true},
        {"last move left, end 40 right: rule 2 only limits the left", 160, {150}, 200, true},
        {"last move back at the begin x fires wherever it ends", 160, {200, 160}, 250, true},
    };
    for (const FireCase& c : cases) {
        SCOPED_TRACE(c.why);
        MenuFixture f;
        f.h.touchDown(Point(c.begin, y));
        for (float x : c.moves) f.h.touchMove(Point(x, y));
        f.h.touchUp(Point(c.end, y));
        EXPECT_EQ(f.receiver.fired, c.fires ? 1 : 0);
        EXPECT_FALSE(f.item->isSelected());
        EXPECT_EQ(f.menu->getState(), stage::Menu::State::Waiting);
    }
}

TEST(VYNScrollingMenuTest, TheCallbackReadsTheReleasePoint) {
    MenuFixture f;
    f.h.touchDown(Point(150, 230));
    f.h.touchMove(Point(152, 250));
    f.h.touchUp(Point(155, 260));
    ASSERT_EQ(f.receiver.fired, 1);
    EXPECT_FLOAT_EQ(f.receiver.points[0].x, 155);
    EXPECT_FLOAT_EQ(f.receiver.points[0].y, 260);
    EXPECT_FLOAT_EQ(f.menu->fetchBeginX(), 150);
    EXPECT_FLOAT_EQ(f.menu->fetchMovedX(), 152);
    EXPECT_FLOAT_EQ(f.menu->fetchEndX(), 155);
}

TEST(VYNScrollingMenuTest, ATouchWithoutMovesIsJudgedByTheLastMoveOfAnEarlierTouch) {
    MenuFixture f;
    // A new menu: the first touch without moves counts as a tap.
    f.h.touchDown(Point(100, 240));
    f.h.touchUp(Point(120, 240));
    EXPECT_EQ(f.receiver.fired, 1);

    // Its last move (130) lies right of the next touch's begin (100), so a
    // release 20 right of the begin is a drag, not a tap.
    f.h.touchDown(Point(100, 240));
    f.h.touchMove(Point(130, 240));
    f.h.touchUp(Point(105, 240));
    EXPECT_EQ(f.receiver.fired, 2);
    f.h.touchDown(Point(100, 240));
    f.h.touchUp(Point(120, 240));
    EXPECT_EQ(f.receiver.fired, 2);
    EXPECT_FLOAT_EQ(f.menu->fetchMovedX(), 130);
}

TEST(VYNScrollingMenuTest, SlidingOntoAnotherItemMovesTheSelectionAndThatItemFires) {
    Harness h;
    Receiver a, b;
    auto* left = stage::MenuItem::create(&a, STAGE_MENU_SELECTOR(Receiver::onItem));
    auto* right = stage::MenuItem::create(&b, STAGE_MENU_SELECTOR(Receiver::onItem));
    left->setContentSize(stage::Size(40, 40));
    right->setContentSize(stage::Size(40, 40));
    // Side by side: the left one covers x 120..160, the right one 160..200.
    left->setPosition(-20, 0);
    right->setPosition(20, 0);
    auto* scene = stage::Scene::create();
    scene->addChild(VYNScrollingMenu::create(left, right, nullptr));
    h.runScene(scene);

    h.touchDown(Point(155, 240));
    EXPECT_TRUE(left->isSelected());
    h.touchMove(Point(155, 300));  // off both items: nothing tracked
    EXPECT_FALSE(left->isSelected());
    h.touchMove(Point(158, 240));
    EXPECT_TRUE(left->isSelected());
    h.touchMove(Point(165, 240));  // onto the right item, 10 right of the begin
    EXPECT_FALSE(left->isSelected());
    EXPECT_TRUE(right->isSelected());
    h.touchUp(Point(165, 240));
    EXPECT_EQ(a.fired, 0);
    EXPECT_EQ(b.fired, 1);
}

TEST(VYNScrollingMenuTest, TakesNoTouchWhenHiddenOrOffItsItemsAndSwallowsWhatItTakes) {
    MenuFixture f;
    // A standard layer underneath counts the touches that reach it.
    struct Under : stage::Layer {
        int began = 0;
        void touchesBegan(const stage::TouchSet&) override { ++began; }
    };
    auto* under = new Under();
    under->init();
    under->autorelease();
    under->setTouchEnabled(true);
    f.scene->addChild(under, -1);
    f.h.stepFrames(1);

    f.h.tap(Point(160, 240));
    EXPECT_EQ(f.receiver.fired, 1);
    EXPECT_EQ(under->began, 0);

    f.h.tap(Point(160, 400));  // off the item
    EXPECT_EQ(f.receiver.fired, 1);
    EXPECT_EQ(under->began, 1);

    f.scene->setVisible(false);  // an ancestor hidden
    f.h.tap(Point(160, 240));
    EXPECT_EQ(f.receiver.fired, 1);
    EXPECT_EQ(under->began, 2);
}

TEST(VYNScrollingMenuTest, EventsWhileNotTrackingReportTheFailedCheckAndGoOn) {
    MenuFixture f;
    stage::Touch touch;
    touch.setTouchInfo(0, 160, 240);
    f.menu->touchMoved(&touch);
    f.menu->touchEnded(&touch);
    f.menu->touchCancelled(&touch);
    EXPECT_TRUE(f.h.log().contains("Assert failed: [Menu ccTouchMoved] -- invalid state"));
    EXPECT_TRUE(f.h.log().contains("Assert failed: [Menu ccTouchEnded] -- invalid state"));
    EXPECT_TRUE(f.h.log().contains("Assert failed: [Menu ccTouchCancelled] -- invalid state"));
    EXPECT_EQ(f.receiver.fired, 0);
    // Still usable afterwards.
    f.h.tap(Point(160, 240));
    EXPECT_EQ(f.receiver.fired, 1);
}

TEST(VYNScrollingMenuTest, CancelUnselectsWithoutFiring) {
    MenuFixture f;
    f.h.touchDown(Point(160, 240));
    EXPECT_TRUE(f.item->isSelected());
    f.h.touchCancel(Point(160, 240));
    EXPECT_FALSE(f.item->isSelected());
    EXPECT_EQ(f.receiver.fired, 0);
    EXPECT_EQ(f.menu->getState(), stage::Menu::State::Waiting);
}
