// State of the drawables without GL: progress actions over time, label
// sizes and the font fallback, render textures without a renderer.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "stage/action/ProgressFromTo.h"
#include "stage/action/ProgressTo.h"
#include "stage/base/AutoreleasePool.h"
#include "stage/base/Log.h"
#include "stage/core/Director.h"
#include "stage/core/GLView.h"
#include "stage/platform/FileUtils.h"
#include "stage/render/Image.h"
#include "stage/render/Texture2D.h"
#include "stage/scene/Label.h"
#include "stage/scene/ProgressTimer.h"
#include "stage/scene/RenderTexture.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"
#include "support/RenderTestSupport.h"

using namespace stage;

namespace {

// The view and director are singletons shared by all tests, so each test sets them up and clears
// them again. No renderer is attached here.
class DrawableState : public ::testing::Test {
protected:
    void SetUp() override {
        // Frame and design size are equal, so one design point is one pixel.
        GLView::getInstance()->setFrameSize(320, 480);
        GLView::getInstance()->setDesignResolutionSize(320, 480, ResolutionPolicy::NoBorder);
        Director::getInstance()->setOpenGLView(GLView::getInstance());
    }
    void TearDown() override {
        // The director lets go of its scene first; the drain then releases what the autorelease
        // pool still holds.
        Director::getInstance()->reset();
        AutoreleasePool::current()->drain();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) Director::getInstance()->mainLoop();
    }
};

// Two by two opaque white pixels, four bytes each. The texture is autoreleased, so the caller must
// not release it.
Texture2D* tinyTexture() {
    const uint8_t px[16] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    auto* t = new Texture2D();
    t->initWithRGBA(px, 2, 2);
    t->autorelease();
    return t;
}

}  // namespace

TEST_F(DrawableState, ProgressActionsMoveThePercentageOverTheirDuration) {
    Scene* s = Scene::create();
    Director::getInstance()->runWithScene(s);
    ProgressTimer* bar = ProgressTimer::create(Sprite::createWithTexture(tinyTexture()));
    s->addChild(bar);
    // Brings the scene on stage before the action starts, so the frame counts below begin with the
    // action.
    frames(1);
    bar->runAction(ProgressTo::create(2.5f, 56));
    // Half of 2.5 s is 75 frames at 60 a second, plus one to start. Each frame adds about 0.37, so
    // the tolerance of 1.5 allows some four frames of drift.
    frames(76);  // half-way
    EXPECT_NEAR(bar->getPercentage(), 28, 1.5);
    // Makes 156 frames in all, past the 150 the action needs, so the end value must be exact.
    frames(80);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 56);
    bar->runAction(ProgressFromTo::create(1.f, 100, 120));
    frames(62);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 100);  // clamped
}

TEST_F(DrawableState, LabelWrapsToItsWidthAndFallsBackOnceForAMissingFamily) {
    Label* one = Label::create("one line", "DejaVu Sans", 20);
    // Height 0 leaves the height to the text: the width stays 100 and the label grows by lines, at
    // least three here.
    Label* wrapped = Label::create("one line and then some more words", "DejaVu Sans", 20, Size(100, 0),
                                   Label::HAlign::Left);
    EXPECT_GT(one->getContentSize().width, 40);
    EXPECT_EQ(wrapped->getContentSize().width, 100);
    EXPECT_GE(wrapped->getContentSize().height, 3 * one->getContentSize().height);
    Label* boxed = Label::create("x", "DejaVu Sans", 20, Size(120, 60), Label::HAlign::Right);
    EXPECT_EQ(boxed->getContentSize(), Size(120, 60));
    // Starts after the labels above, so only messages from the two with the missing family can be
    // counted.
    LogCapture cap;
    Label::create("a", "No Such Family Anywhere", 20);
    Label::create("b", "No Such Family Anywhere", 20);
    int lines = 0;
    for (const auto& l : cap.lines())
        if (l.text.find("No Such Family Anywhere") != std::string::npos) ++lines;
    // Both labels ask for the same missing family, yet only the first may log it.
    EXPECT_EQ(lines, 1);
    wrapped->setString("");
    EXPECT_GE(wrapped->getContentSize().width, 0);  // empty text is fine
}

TEST_F(DrawableState, RenderTextureWithoutRendererSavesABlankPicture) {
    std::string dir = rt::scratchDir("rtblank");
    FileUtils::getInstance()->setWritablePath(dir);
    RenderTexture* target = RenderTexture::create(320.9f, 480.4f);
    ASSERT_NE(target, nullptr);
    // Fractions are cut off, not rounded: 320.9 gives 320 and 480.4 gives 480.
    EXPECT_EQ(target->pixelsWide(), 320);
    target->beginWithClear(1, 0, 0, 1);  // nothing to draw with: no effect, no crash
    target->end();
    EXPECT_TRUE(target->saveToFile("Image_Save.png", false));
    Image img;
    ASSERT_TRUE(img.initWithFile(dir + "Image_Save.png"));
    EXPECT_EQ(img.width(), 320);
    EXPECT_EQ(img.height(), 480);
    // By the same cut, a width of 0.5 becomes 0 pixels, and create() refuses an empty target.
    EXPECT_EQ(RenderTexture::create(0.5f, 10), nullptr);
}

TEST_F(DrawableState, LabelAlignmentPlacesTheTextInItsBox) {
    // Where the ink lies in a 200-point-wide box, per alignment.
    auto inkSpan = [](Label* l) {
        const auto& px = l->getTexture()->pixels();
        int w = l->getTexture()->pixelsWide(), h = l->getTexture()->pixelsHigh();
        // Without any ink these stay at w and -1. Both range checks would then still pass, and
        // only the final lo < hi check would fail.
        int lo = w, hi = -1;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (px[(static_cast<size_t>(y) * w + x) * 4 + 3] > 128) {
                    // The test above reads the alpha byte, the fourth of each pixel, and skips the
                    // faint edges of smoothed letters.
                    lo = std::min(lo, x);
                    hi = std::max(hi, x);
                }
        return std::make_pair(lo, hi);
    };
    // Bounds are pixel columns from 0 to 199. The text must lie wholly between them, so the three
    // ranges tell the alignments apart.
    struct Case {
        Label::HAlign align;
        int minLo, maxHi;
    } cases[] = {{Label::HAlign::Left, 0, 60}, {Label::HAlign::Center, 60, 140}, {Label::HAlign::Right, 140, 199}};
    for (const auto& c : cases) {
        Label* l = Label::create("MM", "DejaVu Sans", 20, Size(200, 40), c.align);
        auto [lo, hi] = inkSpan(l);
        EXPECT_GE(lo, c.minLo);
        EXPECT_LE(hi, c.maxHi);
        EXPECT_LT(lo, hi);
    }
}
