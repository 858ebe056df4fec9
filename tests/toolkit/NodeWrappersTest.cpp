// The node wrappers on real engine nodes: creation, the alpha and colour
// truncation, the three senses of hidden, the inverted anchor getter, the
// menus btnAdd builds, strings and arrays, and the texture cache calls.
#include <gtest/gtest.h>

#include <cmath>

#include "ToolkitFixtures.h"
#include "VYNArray.h"
#include "VYNButton.h"
#include "VYNButtonImage.h"
#include "VYNImage.h"
#include "VYNLayer.h"
#include "VYNMemoryManagement.h"
#include "VYNString.h"
#include "stage/action/MoveBy.h"
#include "stage/base/Check.h"
#include "stage/base/String.h"
#include "stage/core/Director.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/SpriteFrame.h"
#include "stage/scene/SpriteFrameCache.h"

using toolkit_test::Rgba;
using toolkit_test::ToolkitScene;

namespace {

// The toolkit wrappers are tested here as thin layers over engine nodes: a value goes in through a
// wrapper call and is read back through the wrapper or the engine getter beneath it. The fixture
// writes two pictures, and most expected sizes follow from them. Sprites come first, then menu
// items, menus, layers, strings, arrays and the texture cache. Several tests pin down behaviour a
// caller would not expect from the names, such as getters with opposite senses or trailing
// arguments that are ignored. Ownership is checked through reference counts, so the order of
// creating, adding and releasing matters there.
class NodeWrappers : public ::testing::Test, public ToolkitScene {
protected:
    void SetUp() override {
        const std::string& dir = harness.writableDir();
        // The red picture is 40 × 30 and the blue one 20 × 10. Neither is square, so a mix-up of
        // width and height shows in the size checks.
        toolkit_test::writeSolid(dir, "w_red.png", 40, 30, {255, 0, 0, 255});
        toolkit_test::writeSolid(dir, "w_blue.png", 20, 10, {0, 0, 255, 255});
    }
};

// A target for menu callbacks, counting activations.
class Clicks : public stage::Ref {
public:
    // Counts the call and remembers who sent it, so that a test can tell a missing call from one
    // made by the wrong item.
    void onClick(stage::Ref* sender) {
        ++count;
        last = sender;
    }
    int count = 0;
    // Kept for comparing identity; it holds no reference, so it must not be used once the sender
    // may be gone.
    stage::Ref* last = nullptr;
};

TEST_F(NodeWrappers, ImageAddPlacesUnscaledAtZeroAndLaterChildrenDrawOnTop) {
    VYNImage* first = VYNImage::imageAdd(scene, "w_red.png", 100, 200);
    // Without coordinates the sprite goes to (0, 0), and without a parent argument it is returned
    // unattached.
    VYNImage* second = VYNImage::imageAdd(scene, "w_blue.png");
    VYNImage* loose = VYNImage::imageAdd("w_blue.png");

    EXPECT_EQ(first->getParent(), scene);
    EXPECT_EQ(first->fetchPositionX(), 100.f);
    EXPECT_EQ(first->fetchPositionY(), 200.f);
    EXPECT_EQ(first->fetchScale(), 1.f);
    EXPECT_EQ(first->getZOrder(), 0);
    EXPECT_EQ(first->fetchTag(), stage::Node::INVALID_TAG);
    EXPECT_EQ(first->fetchWidth(), 40.f);
    EXPECT_EQ(first->fetchHeight(), 30.f);
    EXPECT_EQ(second->fetchPositionX(), 0.f);
    EXPECT_EQ(second->getZOrder(), 0);
    EXPECT_EQ(loose->getParent(), nullptr);

    // Same z-order: drawing order is order of arrival, so the later one is on top.
    scene->sortAllChildren();
    const auto& children = scene->getChildren();
    // The count is a fatal check because the two lines after it index into the list.
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0], first);
    EXPECT_EQ(children[1], second);
}

TEST_F(NodeWrappers, ImageAddOfAMissingPictureGivesTheStandIn) {
    VYNImage* image = VYNImage::imageAdd(scene, "no_such_picture.png", 5, 5);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getTexture(), stage::TextureCache::getInstance()->missingTexture());
}

TEST_F(NodeWrappers, ImageAddWithoutParentLogsAndStillReturnsTheSprite) {
    // A missing parent is reported in the log but does not stop the call, so the caller gets a
    // sprite that belongs to no node.
    VYNImage* image = VYNImage::imageAdd(nullptr, "w_red.png", 1, 2);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getParent(), nullptr);
    EXPECT_TRUE(harness.log().contains("Assert failed: imageAdd needs a parent"));
}

TEST_F(NodeWrappers, SpriteFrameFactories) {
    // Unlike a missing picture, a missing sprite frame gives null, so results of the frame
    // factories need a check before use.
    EXPECT_EQ(VYNImage::imageAddWithSpriteFrame(nullptr), nullptr);

    // The frame cuts 10 × 12 out of the 40 × 30 picture, and the sprite must report the size of
    // the cut, not of the file.
    stage::SpriteFrame* frame = stage::SpriteFrame::create("w_red.png", stage::Rect(0, 0, 10, 12));
    // The frame has to be registered under its name before the factory by name can find it.
    stage::SpriteFrameCache::getInstance()->addSpriteFrame(frame, "red_part");
    VYNImage* image = VYNImage::imageAddWithSpriteFrameName("red_part");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->fetchWidth(), 10.f);
    EXPECT_EQ(image->fetchHeight(), 12.f);

    EXPECT_EQ(VYNImage::imageAddWithSpriteFrameName("ghost_frame"), nullptr);
    EXPECT_TRUE(harness.log().contains("Assert failed: Invalid spriteFrameName: ghost_frame"));
    bool errorLine = false;
    // The log line ends in a source line number that shifts with edits, so the loop searches for
    // the part before it and also compares priority and tag.
    for (const auto& line : harness.log().lines())
        if (line.priority == stage::LogPriority::Error && line.tag == stage::kCheckTag &&
            line.text.find("function:imageAddWithSpriteFrameName line:") != std::string::npos)
            errorLine = true;
    EXPECT_TRUE(errorLine);

    // The message is cut to the 256-byte buffer, never overrun.
    harness.log().clear();
    EXPECT_EQ(VYNImage::imageAddWithSpriteFrameName(std::string(600, 'x')), nullptr);
    // A 256-byte buffer keeps 255 characters and the terminator. The text before the name takes 25
    // of them, which leaves room for 230 of the 600 letters.
    std::string expected = "Assert failed: Invalid spriteFrameName: " + std::string(255 - 25, 'x');
    EXPECT_TRUE(harness.log().contains(expected));
}

// Alpha takes the low 8 bits of the whole part, on every wrapper.
TEST_F(NodeWrappers, AlphaIsTruncatedToEightBits) {
    struct Case {
        float in;
        float out;
        const char* why;
    };
    const Case cases[] = {
        {127.9f, 127.f, "fraction dropped, not rounded"},
        {300.f, 44.f, "low 8 bits of 300"},
        {255.f, 255.f, "top of the range"},
        {0.f, 0.f, "bottom of the range"},
        {256.f, 0.f, "wraps, no clamping"},
        {-1.f, 255.f, "negative wraps too"},
        {0.5f, 0.f, "no scaling from 0..1"},
        {NAN, 0.f, "not a number gives 0, no undefined conversion"},
    };
    VYNImage* image = VYNImage::imageAdd(scene, "w_red.png");
    VYNButtonImage* item = VYNButtonImage::imageAdd("w_red.png", "w_blue.png");
    // The argument list of btnAdd has no count, so it has to end with nullptr.
    VYNButton* menu = VYNButton::btnAdd(item, scene, 0, 0, nullptr);
    for (const Case& c : cases) {
        image->applyAlpha(c.in);
        // The results are whole numbers up to 255, which a float holds exactly, so plain equality
        // is right here.
        EXPECT_EQ(image->fetchAlpha(), c.out) << c.why;
        // Each wrapper is read straight after it is set, so the later call on the menu cannot
        // affect what the item reported.
        item->applyAlpha(c.in);
        EXPECT_EQ(item->fetchAlpha(), c.out) << c.why;
        menu->applyAlpha(c.in);
        EXPECT_EQ(menu->fetchAlpha(), c.out) << c.why;
    }
}

TEST_F(NodeWrappers, ColoursAreTakenAsEightBits) {
    VYNImage* image = VYNImage::imageAdd(scene, "w_red.png");
    // The sprite takes out-of-range values the same way as alpha: 300 becomes 44 and -1 becomes
    // 255.
    image->applyColor(300, 128, -1);
    EXPECT_EQ(image->getColor(), stage::Color3B(44, 128, 255));

    VYNButtonImage* item = VYNButtonImage::imageAdd("w_red.png", "w_blue.png");
    // The item accepts fractions too: 12.9 drops to 12, 256 wraps to 0 and 300.5 gives 44.
    item->applyColor(12.9f, 256.f, 300.5f);
    EXPECT_EQ(item->getColor(), stage::Color3B(12, 0, 44));
    // The item passes its tint to its pictures.
    EXPECT_EQ(item->getNormalImage()->getColor(), stage::Color3B(12, 0, 44));
}

// The setters agree, true hides the node, but the getters do not. A check moved from a sprite to a
// menu item or a layer has to be negated, although the sprite and item getters share one name.
TEST_F(NodeWrappers, HiddenHasThreeSenses) {
    VYNImage* image = VYNImage::imageAdd(scene, "w_red.png");
    VYNButtonImage* item = VYNButtonImage::imageAdd("w_red.png", "w_blue.png");
    VYNLayer* layer = VYNLayer::layerAdd(scene);

    // All three nodes are visible at this point, and the getters already disagree.
    EXPECT_FALSE(image->fetchHidden());
    EXPECT_TRUE(item->fetchHidden());
    EXPECT_TRUE(layer->checkHidden());

    image->applyHidden(true);
    item->applyHidden(true);
    layer->applyHidden(true);
    EXPECT_FALSE(image->isVisible());
    EXPECT_FALSE(item->isVisible());
    EXPECT_FALSE(layer->isVisible());
    EXPECT_TRUE(image->fetchHidden());   // true = hidden
    EXPECT_FALSE(item->fetchHidden());   // the visibility itself
    EXPECT_FALSE(layer->checkHidden());  // the visibility itself

    VYNButton* menu = VYNButton::btnAdd(VYNButtonImage::imageAdd("w_red.png", "w_blue.png"), scene, nullptr);
    // For the menu the engine's own flag is read, which shows that its setter works in the same
    // sense as the others.
    menu->applyHidden(true);
    EXPECT_FALSE(menu->isVisible());
    menu->applyHidden(false);
    EXPECT_TRUE(menu->isVisible());
}

// Passing false makes the node ignore its anchor and the getter then answers true. Saving the
// getter's value and handing it back to the setter would therefore flip the state.
TEST_F(NodeWrappers, IgnoreAnchorGetterIsTheInverseOfTheSetter) {
    VYNImage* image = VYNImage::imageAdd(scene, "w_red.png", 100, 100);
    image->applyIgnoreAnchorePoint(false);
    EXPECT_TRUE(image->fetchIgnoreAnchorePoint());
    // Ignored: the position names the bottom-left corner.
    EXPECT_EQ(image->boundingBox().origin.x, 100.f);
    image->applyIgnoreAnchorePoint(true);
    EXPECT_FALSE(image->fetchIgnoreAnchorePoint());
    // With the anchor in force, the middle of the 40 wide sprite lies at x = 100, so its left edge
    // is at 80.
    EXPECT_EQ(image->boundingBox().origin.x, 80.f);
}

TEST_F(NodeWrappers, SettersAndGetters) {
    VYNImage* image = VYNImage::imageAdd(scene, "w_red.png");
    image->applyPosition(3, 4);
    // Setting one coordinate must leave the other alone: (3, 4) becomes (7, 4).
    image->applyPositionX(7);
    EXPECT_EQ(image->fetchPosition(), stage::Point(7, 4));
    image->applyPositionY(9);
    image->applyScale(2);
    // The uniform scale is set first and y is changed afterwards; the other order would overwrite
    // y. With 2 on x and 0.5 on y, fetchScale reports the x value.
    image->applyScaleY(0.5f);
    image->applyRotation(30);
    image->applyTag(77);
    image->applyAnchorPoint(0, 1);
    image->applyFlipX(true);
    image->applyFlipY(true);
    EXPECT_EQ(image->fetchPositionY(), 9.f);
    EXPECT_EQ(image->fetchScale(), 2.f);
    EXPECT_EQ(image->fetchScaleX(), 2.f);
    EXPECT_EQ(image->fetchScaleY(), 0.5f);
    EXPECT_EQ(image->fetchRotation(), 30.f);
    EXPECT_EQ(image->fetchTag(), 77);
    EXPECT_EQ(image->getAnchorPoint(), stage::Point(0, 1));
    EXPECT_TRUE(image->isFlipX());
    EXPECT_TRUE(image->isFlipY());

    VYNImage* child = VYNImage::imageAdd("w_blue.png");
    VYNImage* other = VYNImage::imageAdd("w_blue.png");
    image->addObject(child);
    image->addObject(other);
    // A child added first is moved to z-order 5 and must end up last, behind its sibling in the
    // list. The list is sorted explicitly, as no frame is drawn here that might do it.
    image->applyReorder(child, 5);
    image->sortAllChildren();
    EXPECT_EQ(image->getChildren().back(), child);

    EXPECT_EQ(image->fetchRunAction(), 0u);
    image->applyAction(stage::MoveBy::create(1.f, stage::Point(10, 0)));
    // The action counts as running from the moment it is applied, before a frame has been stepped.
    EXPECT_EQ(image->fetchRunAction(), 1u);
    // A null action is handed back as null and must not bring the test down.
    EXPECT_EQ(image->applyAction(nullptr), nullptr);

    VYNButtonImage* item = VYNButtonImage::imageAdd("w_red.png", "w_blue.png");
    // This form takes the position from another node, here (7, 9), in place of two numbers.
    item->applyPosition(image);
    EXPECT_EQ(item->fetchPosition(), image->fetchPosition());
    item->applyEnabled(false);
    EXPECT_FALSE(item->fetchEnable());
}

TEST_F(NodeWrappers, ButtonImageFactoriesAndPictureChanges) {
    // The fixture does not write this third picture. At 50 × 50 it differs from the red one in
    // both directions, which the size check at the end relies on.
    toolkit_test::writeSolid(harness.writableDir(), "w_grey.png", 50, 50, {90, 90, 90, 255});
    Clicks clicks;
    VYNButtonImage* plain = VYNButtonImage::imageAdd("w_red.png", "w_blue.png");
    VYNButtonImage* disabled = VYNButtonImage::imageAdd("w_red.png", "w_blue.png", "w_grey.png");
    VYNButtonImage* called = VYNButtonImage::imageAdd("w_red.png", "w_blue.png", &clicks, &Clicks::onClick);
    // The factory has four forms: with or without a disabled picture, and with or without a target
    // and method to call.
    VYNButtonImage* both =
        VYNButtonImage::imageAdd("w_red.png", "w_blue.png", "w_grey.png", &clicks, &Clicks::onClick);

    EXPECT_EQ(plain->getDisabledImage(), nullptr);
    EXPECT_NE(disabled->getDisabledImage(), nullptr);
    EXPECT_EQ(plain->fetchWidth(), 40.f);
    // Activating an item that was made without a callback is harmless and reaches no target.
    plain->activate();
    disabled->activate();
    EXPECT_EQ(clicks.count, 0);
    called->activate();
    both->activate();
    EXPECT_EQ(clicks.count, 2);
    // The item itself is the sender, so one target can serve several items and tell them apart.
    EXPECT_EQ(clicks.last, both);

    plain->changeNormalImage("w_grey.png");
    plain->changeSelectedImage("w_red.png");
    // The getters return a more general type, and a cast to a sprite is needed to read the file
    // name.
    auto* normal = dynamic_cast<stage::Sprite*>(plain->getNormalImage());
    auto* selected = dynamic_cast<stage::Sprite*>(plain->getSelectedImage());
    ASSERT_NE(normal, nullptr);
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(normal->getFileName(), "w_grey.png");
    EXPECT_EQ(selected->getFileName(), "w_red.png");
    // The item takes its size from the normal picture, so changing that picture also changes its
    // width, here from 40 to 50.
    EXPECT_EQ(plain->fetchWidth(), 50.f);
}

TEST_F(NodeWrappers, BtnAddHoldsOnlyTheFirstItem) {
    VYNButtonImage* item = VYNButtonImage::imageAdd("w_red.png", "w_blue.png");
    VYNButtonImage* other = VYNButtonImage::imageAdd("w_blue.png", "w_red.png");
    // A second item may stand before the closing nullptr, but it is not added and stays without a
    // parent. Menus with several items have to be built from an array.
    VYNButton* menu = VYNButton::btnAdd(item, scene, 50, 60, other, nullptr);
    EXPECT_EQ(menu->getParent(), scene);
    EXPECT_EQ(menu->fetchPositionX(), 50.f);
    EXPECT_EQ(menu->fetchPositionY(), 60.f);
    ASSERT_EQ(menu->getChildrenCount(), 1u);
    EXPECT_EQ(menu->getChildren()[0], item);
    EXPECT_EQ(other->getParent(), nullptr);

    // Without a position the menu stays at the window centre; parent first
    // works the same.
    VYNButton* centred = VYNButton::btnAdd(VYNButtonImage::imageAdd("w_red.png", "w_blue.png"), scene, other, nullptr);
    // The centre is half of the 320 × 480 window. Item positions count from there, so an item left
    // at (0, 0) shows in the middle of the screen.
    EXPECT_EQ(centred->fetchPosition(), stage::Point(160, 240));
    EXPECT_EQ(centred->getChildrenCount(), 1u);
    VYNButton* parentFirst = VYNButton::btnAdd(scene, other, nullptr);
    EXPECT_EQ(parentFirst->getParent(), scene);
    EXPECT_EQ(parentFirst->fetchPosition(), stage::Point(160, 240));
    ASSERT_EQ(parentFirst->getChildrenCount(), 1u);
    EXPECT_EQ(parentFirst->getChildren()[0], other);
}

TEST_F(NodeWrappers, BtnAddWithArrayTakesEveryItemAndAlignsThem) {
    VYNArray* items = VYNArray::setObjects(VYNButtonImage::imageAdd("w_red.png", "w_blue.png"),
                                           VYNButtonImage::imageAdd("w_red.png", "w_blue.png"), nullptr);
    // The array may hold any object. The string is skipped, so the menu ends up with two children
    // although the array has three entries.
    items->setObject(VYNString::stringWithFormat("not an item"));
    VYNButton* menu = VYNButton::btnAddWithArray(items);
    // The array form takes no parent, so the caller has to add the menu to a scene.
    EXPECT_EQ(menu->getParent(), nullptr);
    ASSERT_EQ(menu->getChildrenCount(), 2u);
    auto* a = static_cast<stage::Node*>(items->fetchObject(0));
    auto* b = static_cast<stage::Node*>(items->fetchObject(1));
    // Doubling one item shows that the alignment uses the scaled size, 80 × 60, and not the 40 ×
    // 30 of the picture.
    b->setScale(2.f);  // extent 80 wide
    menu->alignItemsHorizontallyWithPadding(10);
    // Row of 40 + 10 + 80 = 130 centred on 0: centres at -45 and +25.
    EXPECT_FLOAT_EQ(a->getPositionX(), -45.f);
    // The row begins at -65, half of 130 to the left. The first item covers 40 up to -25, the gap
    // ends at -15, and half of 80 further on is 25.
    EXPECT_FLOAT_EQ(b->getPositionX(), 25.f);
    menu->alignItemsVertically();  // padding 5: 30 + 5 + 60 = 95
    // The column runs downwards from 47.5. The first centre is 15 below that at 32.5, and the
    // second is at 47.5 - 30 - 5 - 30 = -17.5.
    EXPECT_FLOAT_EQ(a->getPositionY(), 32.5f);
    EXPECT_FLOAT_EQ(b->getPositionY(), -17.5f);
}

TEST_F(NodeWrappers, MenuFromBtnAddFiresThroughTheTouchPath) {
    Clicks clicks;
    VYNButtonImage* item = VYNButtonImage::imageAdd("w_red.png", "w_blue.png", &clicks, &Clicks::onClick);
    // The menu sits at the window centre, so -60 from there puts the item at x = 160 - 60 = 100.
    item->applyPosition(-60, 0);
    VYNButton* menu = VYNButton::btnAdd(item, scene, nullptr);
    // The item sits at (100, 240) on screen, 40 × 30.
    harness.tap(stage::Point(100, 240));
    EXPECT_EQ(clicks.count, 1);
    EXPECT_EQ(clicks.last, item);

    // The enabled flag and the touch flag each block taps by themselves. They are switched one at
    // a time, and the count has to stay at 1 through both.
    menu->applyEnabled(false);
    EXPECT_FALSE(menu->fetchEnable());
    harness.tap(stage::Point(100, 240));
    EXPECT_EQ(clicks.count, 1);
    // Enabled is restored before touch is switched off, so that the next missed tap can be due to
    // the touch flag alone.
    menu->applyEnabled(true);
    menu->applyTouchEnabled(false);
    EXPECT_FALSE(menu->fetchTouchEnable());
    harness.tap(stage::Point(100, 240));
    EXPECT_EQ(clicks.count, 1);
    menu->applyTouchEnabled(true);
    harness.tap(stage::Point(100, 240));
    // The tap fires again once touch is back, which shows that the flags do not lose the item or
    // its callback.
    EXPECT_EQ(clicks.count, 2);
    // Off the item nothing fires.
    harness.tap(stage::Point(200, 240));
    EXPECT_EQ(clicks.count, 2);
}

TEST_F(NodeWrappers, LayerFactories) {
    // Without a colour the layer covers the window but has opacity 0 and does not take touches
    // until told to.
    VYNLayer* plain = VYNLayer::layerAdd(scene);
    EXPECT_EQ(plain->getParent(), scene);
    EXPECT_EQ(plain->getContentSize(), stage::Size(320, 480));
    EXPECT_EQ(plain->getOpacity(), 0);
    EXPECT_FALSE(plain->checkTouchEnabled());

    VYNLayer* tinted = VYNLayer::layerAdd(scene, 10, 20, 300, 128);
    // Colour parts are cut to eight bits as on the other wrappers, so 300 becomes 44. The fourth
    // number is the opacity.
    EXPECT_EQ(tinted->getColor4B(), stage::Color4B(10, 20, 44, 128));
    EXPECT_EQ(tinted->getContentSize(), stage::Size(320, 480));

    VYNLayer* sized = VYNLayer::layerAdd(scene, 0, 0, 0, 255, 100, 50);
    EXPECT_EQ(sized->getContentSize(), stage::Size(100, 50));
    // The size can be changed after creation, and a colour layer then reports the new one.
    sized->applyContentSize(30, 40);
    EXPECT_EQ(sized->getContentSize(), stage::Size(30, 40));

    sized->applyPosition(100, 200);
    stage::Point p(110, 230);
    // The call overwrites the point passed in and returns the same value: (110, 230) less the
    // layer's (100, 200) is (10, 30). A caller who still needs the original must copy it first.
    stage::Point back = sized->VYNconvertToNodeSpace(p);
    EXPECT_EQ(p, stage::Point(10, 30));
    EXPECT_EQ(back, p);
}

TEST_F(NodeWrappers, StringsAndArrays) {
    // The formatted string belongs to the autorelease pool, so the caller must not release it and
    // has to retain it to keep it longer.
    stage::String* name = VYNString::stringWithFormat("char%d_lips_%d.png", 3, 14);
    EXPECT_STREQ(VYNString::fetchstring(name), "char3_lips_14.png");
    EXPECT_EQ(name->referenceCount(), 1u);  // autoreleased: the pool holds it

    // This factory hands ownership to the caller, unlike stringWithFormat, and each result needs
    // the release that follows further down.
    stage::String* owned = VYNString::string("hello");
    VYNString::applystring(owned, "bye");
    EXPECT_STREQ(VYNString::fetchstring(owned), "bye");
    owned->release();

    // A null string reads as empty text, so the result can go straight to code that expects a C
    // string.
    EXPECT_STREQ(VYNString::fetchstring(nullptr), "");

    // The terminator alone gives an empty array, not null.
    VYNArray* empty = VYNArray::setObjects(nullptr);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->fetchObjectCount(), 0);

    // Made with new, the list is owned by the test and can be filled without a separate setup
    // call.
    auto* list = new VYNArray();
    EXPECT_EQ(list->fetchObjectCount(), 0);
    list->setObject(name);
    // Adding null is ignored, so the count after three calls is 2 and no gap is left in the list.
    list->setObject(nullptr);
    list->setObject(VYNString::stringWithFormat("%s", "second"));
    EXPECT_EQ(list->fetchObjectCount(), 2);
    EXPECT_EQ(list->fetchObject(0), name);
    // One reference belongs to the pool and the second to the list, which gives its own up when it
    // goes away.
    EXPECT_EQ(name->referenceCount(), 2u);  // retained by the list
    // With two entries the valid indices are 0 and 1. Both 2 and -1 answer with null in place of
    // an error.
    EXPECT_EQ(list->fetchObject(2), nullptr);
    EXPECT_EQ(list->fetchObject(-1), nullptr);
    list->release();

    stage::String* a = VYNString::string("a");
    stage::String* b = VYNString::string("b");
    stage::String* c = VYNString::string("c");
    // Reading stops at the first nullptr, so the third string is not added even though it was
    // passed.
    VYNArray* two = VYNArray::setObjects(a, b, nullptr, c);
    EXPECT_EQ(two->fetchObjectCount(), 2);
    // The test gives up its own references here; the two strings in the array are kept alive by
    // the array's.
    a->release();
    b->release();
    c->release();
}

TEST_F(NodeWrappers, TextureCacheHousekeeping) {
    stage::TextureCache* cache = stage::TextureCache::getInstance();
    // The cache is one shared object, so it is emptied first to make the exact counts below
    // independent of what was loaded before.
    VYNMemoryManagement::releaseAllImageCatch();
    VYNImage* shown = VYNImage::imageAdd(scene, "w_red.png");
    // The blue picture is loaded into the cache but no sprite uses it, which makes it the one that
    // counts as unused.
    cache->addImage("w_blue.png");
    EXPECT_EQ(cache->textureCount(), 2u);

    VYNMemoryManagement::releaseUnusedImageCatch();
    EXPECT_NE(cache->textureForKey("w_red.png"), nullptr);
    EXPECT_EQ(cache->textureForKey("w_blue.png"), nullptr);

    harness.log().clear();
    // Its result is a report in the log. The log was cleared just before, so the line found must
    // come from this call.
    VYNMemoryManagement::fetchImageCatchMemory();
    EXPECT_FALSE(harness.log().lines().empty());

    // Removing by name also works for a picture in use. The cache forgets it, and a later lookup
    // by that name finds nothing.
    VYNMemoryManagement::releaseImageCatchForName("w_red.png");
    EXPECT_EQ(cache->textureForKey("w_red.png"), nullptr);
    EXPECT_NE(shown->getTexture(), nullptr);  // the sprite keeps its texture alive
    // The red entry is already gone, so something has to be loaded again; otherwise the count
    // would be 0 before the call under test.
    cache->addImage("w_blue.png");
    VYNMemoryManagement::releaseAllImageCatch();
    EXPECT_EQ(cache->textureCount(), 0u);
}

}  // namespace
