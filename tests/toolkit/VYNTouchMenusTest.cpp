// The three menus with other touch rules, through the real touch path:
// VYNBeganMenu and VYNMoveMenu fire on landing, VYNMenuPanel on lifting; all
// three sit at priority 0 and let touches through to the layers below.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "VYNBeganMenu.h"
#include "VYNMenuPanel.h"
#include "VYNMoveMenu.h"
#include "stage/base/Array.h"
#include "stage/core/Director.h"
#include "stage/core/TouchDispatcher.h"
#include "stage/scene/Layer.h"
#include "stage/scene/MenuItem.h"
#include "stage/scene/Scene.h"
#include "stage_test/Harness.h"

using stage::Point;
using stage::testing::Harness;

namespace {

// Runs the same touch scripts against three menu classes and compares which item fired, which is
// highlighted and what reached the layer below. kinds() lists each class with a factory and a flag
// for when it fires; TwoItems takes the factory and builds a running scene with two items over an
// Under layer. The tests loop over that list with a new scene per kind, so counters start at zero.
// The last test skips the touches and checks how the factories gather their items.
class Receiver : public stage::Ref {
public:
    void onItem(stage::Ref*) { ++fired; }
    int fired = 0;
};

// A standard layer that counts the touches reaching it.
class Under : public stage::Layer {
public:
    void touchesBegan(const stage::TouchSet&) override { ++began; }
    void touchesEnded(const stage::TouchSet&) override { ++ended; }
    int began = 0, ended = 0;
};

using MenuMaker = std::function<stage::Menu*(stage::MenuItem*, stage::MenuItem*)>;

// One menu class under test. firesOnLanding does not configure the menu; it only picks the counts
// the tests expect.
struct MenuKind {
    const char* name;
    MenuMaker make;
    bool firesOnLanding;
};

const std::vector<MenuKind>& kinds() {
    // Built on the first call and kept until exit, so the reference stays valid. Each factory call
    // ends its items with nullptr, which is how the menu finds the end of the list.
    static const std::vector<MenuKind> all = {
        {"VYNBeganMenu", [](stage::MenuItem* a, stage::MenuItem* b) { return VYNBeganMenu::create(a, b, nullptr); }, true},
        {"VYNMoveMenu", [](stage::MenuItem* a, stage::MenuItem* b) { return VYNMoveMenu::create(a, b, nullptr); }, true},
        {"VYNMenuPanel", [](stage::MenuItem* a, stage::MenuItem* b) { return VYNMenuPanel::create(a, b, nullptr); }, false},
    };
    return all;
}

// Two 40 × 40 items side by side at the window centre: the left one covers
// x 120..160, the right one 160..200, y 220..260.
struct TwoItems {
    Harness h;
    Receiver left, right;
    stage::MenuItem* a = nullptr;
    stage::MenuItem* b = nullptr;
    stage::Menu* menu = nullptr;
    Under* under = nullptr;

    explicit TwoItems(const MenuMaker& make) {
        a = stage::MenuItem::create(&left, STAGE_MENU_SELECTOR(Receiver::onItem));
        b = stage::MenuItem::create(&right, STAGE_MENU_SELECTOR(Receiver::onItem));
        for (stage::MenuItem* item : {a, b}) item->setContentSize(stage::Size(40, 40));
        // Positions are relative to the menu, which sits at the window centre (160, 240), so the
        // items' centres are at x 140 and 180.
        a->setPosition(-20, 0);
        b->setPosition(20, 0);
        menu = make(a, b);
        // Under has no create function, so the steps are done by hand. autorelease gives up the
        // reference from new, and the scene holds the layer once it is added below.
        under = new Under();
        under->init();
        under->autorelease();
        under->setTouchEnabled(true);
        stage::Scene* scene = stage::Scene::create();
        // Added before the menu, so the layer lies underneath it.
        scene->addChild(under);
        scene->addChild(menu);
        h.runScene(scene);
    }
};

}  // namespace

TEST(VYNTouchMenusTest, LandingFiresOnceSlidingOnlyHighlights) {
    for (const MenuKind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        TwoItems f(kind.make);
        f.h.touchDown(Point(140, 240));
        EXPECT_EQ(f.left.fired, kind.firesOnLanding ? 1 : 0);
        EXPECT_TRUE(f.a->isSelected());
        f.h.touchMove(Point(180, 240));  // onto the other item
        // The highlight follows the finger for all three kinds, even where the landing has already
        // fired. The counts checked after the release show that neither sliding nor lifting off
        // the items added a second activation.
        EXPECT_FALSE(f.a->isSelected());
        EXPECT_TRUE(f.b->isSelected());
        f.h.touchMove(Point(180, 400));  // off both
        EXPECT_FALSE(f.b->isSelected());
        f.h.touchUp(Point(180, 400));
        EXPECT_EQ(f.left.fired, kind.firesOnLanding ? 1 : 0);
        EXPECT_EQ(f.right.fired, 0);
        EXPECT_EQ(f.menu->getState(), stage::Menu::State::Waiting);
    }
}

// The touch lands on the left item and lifts on the right one. The panel fires the item under the
// release, so right gets 1 and left 0; the other two fired left on landing and add nothing.
TEST(VYNTouchMenusTest, LiftingOnTheItemFiresOnlyThePanel) {
    for (const MenuKind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        TwoItems f(kind.make);
        f.h.touchDown(Point(140, 240));
        f.h.touchMove(Point(180, 240));
        f.h.touchUp(Point(180, 240));
        EXPECT_EQ(f.left.fired, kind.firesOnLanding ? 1 : 0);
        EXPECT_EQ(f.right.fired, kind.firesOnLanding ? 0 : 1);
        EXPECT_FALSE(f.b->isSelected());
    }
}

TEST(VYNTouchMenusTest, TouchesOnAnItemAlsoReachTheLayerUnderneath) {
    for (const MenuKind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        TwoItems f(kind.make);
        EXPECT_EQ(f.menu->getTouchPriority(), 0);
        EXPECT_FALSE(f.menu->isSwallowsTouches());
        f.h.tap(Point(140, 240));
        // Landing and lifting are on the same item here, so the count is 1 for every kind.
        EXPECT_EQ(f.left.fired, 1);
        EXPECT_EQ(f.under->began, 1);
        EXPECT_EQ(f.under->ended, 1);
    }
}

TEST(VYNTouchMenusTest, HiddenOrDisabledMenusTakeNoTouch) {
    for (const MenuKind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        TwoItems f(kind.make);
        // Each tap has just one thing switched off: the menu's visibility, then the menu, then the
        // item. The earlier switch is put back each time, so no tap is refused for two reasons.
        f.menu->setVisible(false);
        f.h.tap(Point(140, 240));
        f.menu->setVisible(true);
        f.menu->setEnabled(false);
        f.h.tap(Point(140, 240));
        f.menu->setEnabled(true);
        f.a->setEnabled(false);
        f.h.tap(Point(140, 240));
        EXPECT_EQ(f.left.fired, 0);
        EXPECT_FALSE(f.a->isSelected());
        // All three taps reached the layer, so the menus refused touches that really were
        // delivered.
        EXPECT_EQ(f.under->began, 3);
    }
}

TEST(VYNTouchMenusTest, FactoriesHoldEveryItemUpToTheFirstNull) {
    Harness h;
    auto item = [] {
        auto* i = stage::MenuItem::create();
        i->setContentSize(stage::Size(10, 10));
        return i;
    };
    stage::Node* parent = stage::Node::create();

    stage::MenuItem* skipped = item();
    // skipped stands after the nullptr and is not read, which leaves two items.
    VYNBeganMenu* began = VYNBeganMenu::btnAdd(parent, 10, 20, item(), item(), nullptr, skipped);
    EXPECT_EQ(began->getChildrenCount(), 2u);
    EXPECT_EQ(began->getParent(), parent);
    EXPECT_EQ(began->getPosition(), Point(10, 20));

    // This factory takes its first item ahead of the parent, so the count is 1 + 2 = 3. With
    // nullptr right after the position, as further below, that first item is still added.
    VYNMoveMenu* moved = VYNMoveMenu::btnAdd(item(), parent, 30, 40, item(), item(), nullptr);
    EXPECT_EQ(moved->getChildrenCount(), 3u);
    EXPECT_EQ(moved->getParent(), parent);
    EXPECT_EQ(moved->getPosition(), Point(30, 40));
    EXPECT_EQ(VYNMoveMenu::btnAdd(item(), parent, 0, 0, nullptr)->getChildrenCount(), 1u);

    VYNMenuPanel* panel = VYNMenuPanel::btnAdd(parent, 50, 60, item(), nullptr);
    EXPECT_EQ(panel->getChildrenCount(), 1u);
    EXPECT_EQ(panel->getPosition(), Point(50, 60));

    // An item joins one menu only, so each menu gets a fresh list.
    auto list = [&item] {
        stage::Array* l = stage::Array::create();
        l->addObject(item());
        l->addObject(stage::Node::create());  // not a menu item: skipped
        l->addObject(item());
        return l;
    };
    // The list holds three objects, but the plain node is left out, so two remain.
    EXPECT_EQ(VYNBeganMenu::createWithArray(list())->getChildrenCount(), 2u);
    EXPECT_EQ(VYNMoveMenu::createWithArray(list())->getChildrenCount(), 2u);
    EXPECT_EQ(VYNMenuPanel::createWithArray(list())->getChildrenCount(), 2u);
    // A list that ends at once still gives a menu, not null: the results are used without a check.
    EXPECT_EQ(VYNBeganMenu::create(nullptr)->getChildrenCount(), 0u);
    EXPECT_EQ(VYNMoveMenu::create()->getChildrenCount(), 0u);
    EXPECT_EQ(VYNMenuPanel::create()->getChildrenCount(), 0u);
    EXPECT_EQ(VYNMenuPanel::create()->getTouchPriority(), 0);
}
