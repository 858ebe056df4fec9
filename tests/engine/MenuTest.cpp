// Menus: hit tests, the waiting/tracking state machine, activation on
// release, swallowing, alignment and the default position.
#include <gtest/gtest.h>

#include "stage/core/Director.h"
#include "stage/core/TouchDispatcher.h"
#include "stage/render/Texture2D.h"
#include "stage/scene/Layer.h"
#include "stage/scene/Menu.h"
#include "stage/scene/MenuItemSprite.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"
#include "stage_test/Harness.h"

using namespace stage;
using stage::testing::Harness;

namespace {

// Places a menu above a touch-counting layer in a running scene and feeds it touches through the
// harness. A press selects the item under the finger, moves carry the selection along, and a
// release over an item calls the receiver; the receiver's two records show whether the menu took
// the touch or let it fall through. Item sizes come from plain textures built here in memory, so
// the hit areas are known without any picture file. Further tests cover alignment, item images and
// a callback that removes its own menu.
Texture2D* solidTexture(int w, int h) {
    Texture2D* t = new Texture2D();
    // Four bytes per pixel, so a 40 by 20 texture takes 3200 bytes.
    std::vector<uint8_t> pixels(static_cast<size_t>(w * h * 4), 200);
    t->initWithRGBA(pixels.data(), w, h);
    t->autorelease();
    return t;
}

// Plays two parts: the target the items call, and the layer beneath the menu that receives what
// the menu lets through.
class Receiver : public Layer {
public:
    static Receiver* create() {
        Receiver* r = new Receiver();
        r->init();
        r->autorelease();
        return r;
    }
    // Stores the bare pointer without retaining it; the tests compare identity and count, nothing
    // more.
    void pressed(Ref* sender) { activated.push_back(sender); }
    void touchesBegan(const TouchSet&) override { ++layerTouches; }
    std::vector<Ref*> activated;
    int layerTouches = 0;
};

// The harness is a direct member, so it exists before the constructor body creates any node. The
// other members are plain pointers to objects held by the scene tree.
struct Fixture {
    Harness h;
    Receiver* receiver;
    MenuItemSprite* a;
    MenuItemSprite* b;
    Menu* menu;
    Fixture() {
        Scene* scene = Scene::create();
        receiver = Receiver::create();
        // Without this the layer would hear no touch, and a count of zero would not prove that the
        // menu swallowed one.
        receiver->setTouchEnabled(true);
        scene->addChild(receiver);
        Texture2D* tex = solidTexture(40, 20);
        a = MenuItemSprite::create(Sprite::createWithTexture(tex), Sprite::createWithTexture(tex), nullptr, receiver,
                                   STAGE_MENU_SELECTOR(Receiver::pressed));
        b = MenuItemSprite::create(Sprite::createWithTexture(tex), Sprite::createWithTexture(tex), nullptr, receiver,
                                   STAGE_MENU_SELECTOR(Receiver::pressed));
        // The null pointer ends the variable-length item list.
        menu = Menu::create(a, b, nullptr);
        // With the menu at (160, 240) this item is centred on (110, 240) and covers x 90 to 130
        // and y 230 to 250. The other is centred on (210, 240).
        a->setPosition(-50, 0);  // items are placed relative to the window centre
        b->setPosition(50, 0);
        scene->addChild(menu);
        h.runScene(scene);
    }
};

}  // namespace

TEST(Menu, SitsAtTheWindowCentreAndActivatesOnRelease) {
    Fixture f;
    EXPECT_EQ(f.menu->getPosition(), Point(160, 240));
    f.h.touchDown(Point(110, 240));
    EXPECT_EQ(f.menu->getState(), Menu::State::TrackingTouch);
    EXPECT_TRUE(f.a->isSelected());
    EXPECT_TRUE(f.receiver->activated.empty());
    // Five points away from the press on both axes, yet still within the item, so the release
    // counts.
    f.h.touchUp(Point(115, 245));
    EXPECT_EQ(f.receiver->activated, (std::vector<Ref*>{f.a}));
    EXPECT_FALSE(f.a->isSelected());
    EXPECT_EQ(f.menu->getState(), Menu::State::Waiting);
    // The menu swallowed the touch: the layer below never saw it.
    EXPECT_EQ(f.receiver->layerTouches, 0);
}

TEST(Menu, SlidingFollowsTheFingerAndReleaseOffAnItemDoesNothing) {
    Fixture f;
    f.h.touchDown(Point(110, 240));
    f.h.touchMove(Point(210, 240));
    EXPECT_FALSE(f.a->isSelected());
    EXPECT_TRUE(f.b->isSelected());
    // Outside both items: tracking goes on, but nothing is selected for the release to activate.
    f.h.touchMove(Point(160, 400));
    EXPECT_FALSE(f.b->isSelected());
    f.h.touchUp(Point(160, 400));
    EXPECT_TRUE(f.receiver->activated.empty());
}

TEST(Menu, TouchesMissingItemsOrHiddenOrDisabledMenusPassThrough) {
    struct Case {
        const char* why;
        std::function<void(Fixture&)> setup;
    };
    const Case cases[] = {
        {"touch between the items", [](Fixture&) {}},
        {"menu hidden", [](Fixture& f) { f.menu->setVisible(false); }},
        {"menu disabled", [](Fixture& f) { f.menu->setEnabled(false); }},
        {"item disabled", [](Fixture& f) { f.a->setEnabled(false); }},
        {"item hidden", [](Fixture& f) { f.a->setVisible(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Fixture f;
        c.setup(f);
        // The case text also picks the point. If it is reworded here or in the table alone, the
        // touch lands on item a and activates it.
        Point at = std::string(c.why) == "touch between the items" ? Point(160, 240) : Point(110, 240);
        f.h.tap(at);
        EXPECT_TRUE(f.receiver->activated.empty());
        // A tap counts once, because the layer records the beginning of a touch and not its end.
        EXPECT_EQ(f.receiver->layerTouches, 1);
    }
}

TEST(Menu, ScaledItemHitsItsScaledArea) {
    Fixture f;
    f.a->setScale(2.0f);  // now 80 × 40 around (110, 240)
    // At scale 1 this point would miss, as x starts at 90 and y at 230. Doubled, the item covers x
    // 70 to 150 and y 220 to 260.
    f.h.tap(Point(75, 225));
    EXPECT_EQ(f.receiver->activated.size(), 1u);
}

TEST(Menu, ItemShrunkToNothingTakesNoTouchAnywhere) {
    // Near the origin is where a shrunk item's touch would land if it were
    // mapped without its (missing) inverse.
    for (Point at : {Point(110, 240), Point(10, 10)}) {
        Fixture f;
        // A zero scale leaves the item's transform without an inverse, so no touch can be mapped
        // into its space.
        f.a->setScale(0);
        f.h.tap(at);
        EXPECT_TRUE(f.receiver->activated.empty()) << at.x;
        EXPECT_EQ(f.receiver->layerTouches, 1) << at.x;
    }
}

TEST(Menu, AlignsItemsInRowsAndColumnsWithPadding) {
    Fixture f;
    f.b->setScale(0.5f);  // 20 × 10
    // The row starts at -35. The first centre is -35 + 20 = -15, the second -35 + 40 + 10 + 10 =
    // 25.
    f.menu->alignItemsHorizontallyWithPadding(10);
    // Total width 40 + 10 + 20 = 70, centred on the menu origin.
    EXPECT_FLOAT_EQ(f.a->getPositionX(), -15);
    EXPECT_FLOAT_EQ(f.b->getPositionX(), 25);
    EXPECT_FLOAT_EQ(f.a->getPositionY(), 0);
    // The column starts at 17.5 and runs down: 17.5 - 10 = 7.5, then 17.5 - 20 - 5 - 5 = -12.5.
    f.menu->alignItemsVerticallyWithPadding(5);
    // Total height 20 + 5 + 10 = 35; the first item on top.
    EXPECT_FLOAT_EQ(f.a->getPositionY(), 7.5f);
    EXPECT_FLOAT_EQ(f.b->getPositionY(), -12.5f);
}

TEST(Menu, ItemSwapsImagesWithItsState) {
    Fixture f;
    Sprite* disabled = Sprite::createWithTexture(solidTexture(40, 20));
    f.a->setDisabledImage(disabled);
    EXPECT_TRUE(f.a->getNormalImage()->isVisible());
    f.a->selected();
    EXPECT_TRUE(f.a->getSelectedImage()->isVisible());
    EXPECT_FALSE(f.a->getNormalImage()->isVisible());
    // Leaves the selected state first, so that the next check sees the effect of disabling alone.
    f.a->unselected();
    f.a->setEnabled(false);
    EXPECT_TRUE(disabled->isVisible());
    EXPECT_FALSE(f.a->getNormalImage()->isVisible());
    // Opacity set on the item reaches its disabled image as well.
    f.a->setOpacity(100);
    EXPECT_EQ(disabled->getOpacity(), 100);
}

TEST(Menu, LaterMenuOfEqualPriorityGetsTheTouchFirst) {
    Fixture f;
    Texture2D* tex = solidTexture(40, 20);
    MenuItemSprite* over = MenuItemSprite::create(Sprite::createWithTexture(tex), Sprite::createWithTexture(tex),
                                                  nullptr, f.receiver, STAGE_MENU_SELECTOR(Receiver::pressed));
    Menu* later = Menu::createWithItem(over);
    over->setPosition(-50, 0);  // right over item a
    // Added last, so it lies on top. The journal of activations must hold this item alone, which
    // shows that the earlier menu did not get the touch too.
    f.h.runningScene()->addChild(later);
    f.h.tap(Point(110, 240));
    EXPECT_EQ(f.receiver->activated, (std::vector<Ref*>{over}));
}

TEST(Menu, CallbackThatRemovesTheMenuIsSafe) {
    Fixture f;
    struct Remover : Ref {
        Menu* menu;
        void go(Ref*) { menu->removeFromParentAndCleanup(true); }
    };
    // The test owns this reference and gives it up at the end, after the callback has run.
    Remover* r = new Remover();
    r->menu = f.menu;
    f.a->setTarget(r, STAGE_MENU_SELECTOR(Remover::go));
    // The menu leaves the tree while it is still in the middle of handling this very release.
    f.h.tap(Point(110, 240));
    EXPECT_EQ(f.h.runningScene()->getChildrenCount(), 1u);  // only the layer is left
    // Runs on for two frames, so that a later use of the removed menu would have a chance to show.
    f.h.stepFrames(2);
    r->release();
}
