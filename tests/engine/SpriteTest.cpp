// Sprites take their size from the picture; swapping only the texture keeps
// the rectangle; a missing picture still gives a sprite. Also the harness's
// node finders and layer touch registration.
#include <gtest/gtest.h>

#include "stage/core/Director.h"
#include "stage/core/Touch.h"
#include "stage/core/TouchDispatcher.h"
#include "stage/platform/FileUtils.h"
#include "stage/render/Image.h"
#include "stage/render/Texture2D.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/Layer.h"
#include "stage/scene/LayerColor.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"
#include "stage/scene/SpriteFrame.h"
#include "stage/scene/SpriteFrameCache.h"
#include "stage_test/Harness.h"

using namespace stage;
using stage::testing::Harness;

namespace {
// Writes a w × h PNG into the test's writable folder and makes it findable
// by bare name.
void writePicture(Harness& h, const std::string& name, int w, int h2) {
    // Four bytes per pixel, all with the same value. The tests look only at the picture's size and
    // name, so the colour does not matter.
    std::vector<uint8_t> rgba(static_cast<size_t>(w * h2 * 4), 128);
    Image image;
    // A failed ASSERT returns from this helper only. The calling test is marked as failed but goes
    // on, and may then report a missing picture as well.
    ASSERT_TRUE(image.initWithRawData(rgba.data(), w, h2));
    ASSERT_TRUE(image.saveToFile(h.writableDir() + "/" + name));
    FileUtils::getInstance()->addSearchPath(h.writableDir());
}
}  // namespace

TEST(Sprite, ContentSizeComesFromThePicture) {
    Harness h;
    writePicture(h, "probe_a.png", 30, 12);
    Sprite* s = Sprite::create("probe_a.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(30, 12));
    // Without an explicit rectangle the sprite covers the whole picture, starting at the origin.
    // The anchor defaults to the centre, and blending expects premultiplied alpha.
    EXPECT_EQ(s->getTextureRect(), Rect(0, 0, 30, 12));
    EXPECT_EQ(s->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_EQ(s->getBlendFunc(), BlendFunc::ALPHA_PREMULTIPLIED);
}

TEST(Sprite, SwappingTheTextureKeepsTheRectangle) {
    Harness h;
    writePicture(h, "probe_small.png", 10, 10);
    writePicture(h, "probe_big.png", 50, 40);
    Sprite* s = Sprite::create("probe_small.png");
    // Only the texture and the recorded file name change. The sprite stays 10 by 10 and now covers
    // just a part of the 50 by 40 picture, so a caller who wants the new size must set the
    // rectangle too.
    s->setTextureWithFile("probe_big.png");
    EXPECT_EQ(s->getContentSize(), Size(10, 10));
    EXPECT_EQ(s->getFileName(), "probe_big.png");
    EXPECT_EQ(s->getTexture()->getContentSize(), Size(50, 40));
}

TEST(Sprite, MissingPictureGivesAStandInSpriteAndALogLine) {
    Harness h;
    Sprite* s = Sprite::create("no_such_picture.png");
    // A missing file does not give a null sprite, so a null test cannot detect it. The texture's
    // missing flag and the log line are the signs.
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->getTexture(), nullptr);
    EXPECT_TRUE(s->getTexture()->isMissing());
    EXPECT_TRUE(h.log().containsFragment("no_such_picture.png"));
}

TEST(Sprite, FramesByNameAndNullFrames) {
    Harness h;
    writePicture(h, "probe_sheet.png", 40, 20);
    // The rectangle is the right half of the 40 by 20 sheet, from x 20 to 40. The cache then finds
    // the frame by the name given here, not by the file name.
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("probe_sheet.png", Rect(20, 0, 20, 20)), "right");
    Sprite* s = Sprite::createWithSpriteFrameName("right");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getTextureRect(), Rect(20, 0, 20, 20));
    EXPECT_EQ(Sprite::createWithSpriteFrameName("left"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
}

TEST(Harness, FindsNodesByTagAndPicture) {
    Harness h;
    writePicture(h, "probe_find.png", 8, 8);
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    scene->addChild(layer);
    Sprite* deep = Sprite::create("probe_find.png");
    Node* holder = Node::create();
    // The arguments after the child are the z order 0 and the tag 77. The sprite sits three levels
    // below the scene, so the finders must search the whole tree and not just direct children.
    holder->addChild(deep, 0, 77);
    layer->addChild(holder);
    // A node without a picture, placed next to the holder, which the picture search has to get
    // past.
    layer->addChild(LayerColor::create(Color4B(1, 2, 3, 4)));
    h.runScene(scene);
    EXPECT_EQ(Harness::findByTag(scene, 77), deep);
    EXPECT_EQ(Harness::findByPicture(scene, "probe_find.png"), deep);
    EXPECT_EQ(Harness::findByPicture(scene, "other.png"), nullptr);
    // Only the parent is hidden. The sprite's own flag is unchanged, so isShown has to take the
    // ancestors into account.
    holder->setVisible(false);
    EXPECT_FALSE(Harness::isShown(deep));
}

namespace {
// Logs both forms of touch callback, single touches and whole sets, so the log shows which form
// the layer's touch mode selected. The end of a set is not overridden, which is why the standard
// layer logs only its beginning.
class TouchLayer : public Layer {
public:
    static TouchLayer* create() {
        TouchLayer* l = new TouchLayer();
        l->init();
        l->autorelease();
        return l;
    }
    bool touchBegan(Touch* /*t*/) override {
        log.push_back("began");
        // Returning true claims the touch. Without the claim, touchEnded would not be called.
        return true;
    }
    void touchEnded(Touch* /*t*/) override { log.push_back("ended"); }
    void touchesBegan(const TouchSet& s) override { log.push_back("set began " + std::to_string(s.size())); }
    std::vector<std::string> log;
};
}  // namespace

TEST(Layer, RegistersForTouchesOnlyWhileRunningAndEnabled) {
    Harness h;
    Scene* scene = Scene::create();
    TouchLayer* standard = TouchLayer::create();
    TouchLayer* single = TouchLayer::create();
    standard->setTouchEnabled(true);
    single->setTouchMode(Layer::TouchMode::OneByOne);
    // The layer claims its touches, so with swallowing left on the standard layer would not see
    // the tap.
    single->setSwallowsTouches(false);
    single->setTouchEnabled(true);
    scene->addChild(standard);
    scene->addChild(single);
    TouchDispatcher* d = Director::getInstance()->getTouchDispatcher();
    // Enabling touches before the scene runs registers nothing. Both layers register when the
    // scene starts, which raises the count to 2.
    EXPECT_EQ(d->delegateCount(), 0u);
    h.runScene(scene);
    EXPECT_EQ(d->delegateCount(), 2u);
    h.tapLayout(384, 512);
    EXPECT_EQ(standard->log, (std::vector<std::string>{"set began 1"}));
    EXPECT_EQ(single->log, (std::vector<std::string>{"began", "ended"}));
    // Turning touches off in a running scene unregisters the layer at once. The other layer is
    // unregistered when its scene is replaced below.
    standard->setTouchEnabled(false);
    EXPECT_EQ(d->delegateCount(), 1u);
    h.runScene(Scene::create());
    EXPECT_EQ(d->delegateCount(), 0u);
}

TEST(Harness, StepUntilStopsWhenTheConditionHolds) {
    Harness h;
    h.runScene(Scene::create());
    unsigned long start = Director::getInstance()->getTotalFrames();
    // The limit of 1.0 s is 60 frames, but the condition holds after 10. The exact count shows
    // that it is tested after each frame and that stepping stops there.
    EXPECT_TRUE(h.stepUntil([&] { return Director::getInstance()->getTotalFrames() - start >= 10; }, 1.0));
    EXPECT_EQ(Director::getInstance()->getTotalFrames() - start, 10u);
    EXPECT_FALSE(h.stepUntil([] { return false; }, 0.5));
    // The second call can never succeed and uses up its 0.5 s, which is 30 frames on top of the
    // first 10.
    EXPECT_EQ(Director::getInstance()->getTotalFrames() - start, 40u);
}
