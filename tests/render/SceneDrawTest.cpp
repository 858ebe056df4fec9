// Image tests of the drawables on the headless context (320 × 480, design
// size = frame size). Each compares with a reference PNG in reference/ with a
// per-channel tolerance of kTolerance (llvmpipe is exact run to run; the
// slack covers rounding differences between Mesa versions), and checks a few
// pixels by value so that a wrong reference cannot hide a fault.
#include <gtest/gtest.h>

#include <cmath>

#include "stage/base/AutoreleasePool.h"
#include "stage/platform/FileUtils.h"
#include "stage/render/Image.h"
#include "stage/render/Renderer.h"
#include "stage/render/Texture2D.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/Label.h"
#include "stage/scene/LayerColor.h"
#include "stage/scene/ParticleSystem.h"
#include "stage/scene/ProgressTimer.h"
#include "stage/scene/RenderTexture.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"
#include "support/RenderTestSupport.h"

using namespace stage;

namespace {

const int kTolerance = 3;

// 40 × 40: red top-left, green top-right, blue bottom-left, white bottom-right,
// so flips and turns show.
Texture2D* quadrantTexture() {
    const int n = 40;
    std::vector<uint8_t> px(n * n * 4);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            uint8_t* p = &px[(y * n + x) * 4];
            bool right = x >= n / 2, bottom = y >= n / 2;
            p[0] = (!right && !bottom) || (right && bottom) ? 255 : 0;
            p[1] = (right && !bottom) || (right && bottom) ? 255 : 0;
            p[2] = (!right && bottom) || (right && bottom) ? 255 : 0;
            p[3] = 255;
        }
    auto* t = new Texture2D();
    t->initWithRGBA(px.data(), n, n);
    t->autorelease();
    return t;
}

// A disc of the given colour, soft alpha at its rim, on transparency.
Texture2D* discTexture(int n, uint8_t r, uint8_t g, uint8_t b) {
    std::vector<uint8_t> px(n * n * 4);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float dx = (x + 0.5f) - n / 2.f, dy = (y + 0.5f) - n / 2.f;
            float d = std::sqrt(dx * dx + dy * dy);
            float a = std::min(1.f, std::max(0.f, n / 2.f - d));
            uint8_t* p = &px[(y * n + x) * 4];
            p[0] = r; p[1] = g; p[2] = b;
            p[3] = static_cast<uint8_t>(a * 255);
        }
    auto* t = new Texture2D();
    t->initWithRGBA(px.data(), n, n);
    t->autorelease();
    return t;
}

// Vertical stripes, 8 points wide, yellow and magenta.
Texture2D* stripesTexture(int w, int h) {
    std::vector<uint8_t> px(w * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &px[(y * w + x) * 4];
            bool on = (x / 8) % 2 == 0;
            p[0] = 255; p[1] = on ? 255 : 0; p[2] = on ? 0 : 255; p[3] = 255;
        }
    auto* t = new Texture2D();
    t->initWithRGBA(px.data(), w, h);
    t->autorelease();
    return t;
}

class SceneDraw : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl_.start(320, 480));
        root_ = Scene::create();
        root_->retain();
    }
    void TearDown() override {
        if (root_) root_->release();
        AutoreleasePool::current()->drain();
        TextureCache::getInstance()->removeAllTextures();
        gl_.stop();
    }
    Image drawRoot() {
        gl_.renderer->beginFrame();
        root_->visit(gl_.renderer.get(), AffineTransform::identity());
        gl_.renderer->endFrame();
        return gl_.screen();
    }
    // Pixel at design point (x, y), origin bottom left.
    static const uint8_t* px(const Image& img, int x, int y) { return img.pixelAt(x, img.height() - 1 - y); }
    static void expectColor(const Image& img, int x, int y, int r, int g, int b, int tol = 3) {
        const uint8_t* p = px(img, x, y);
        EXPECT_NEAR(p[0], r, tol) << "at " << x << "," << y;
        EXPECT_NEAR(p[1], g, tol) << "at " << x << "," << y;
        EXPECT_NEAR(p[2], b, tol) << "at " << x << "," << y;
    }

    rt::GLFixture gl_;
    Scene* root_ = nullptr;
};

}  // namespace

TEST_F(SceneDraw, SpriteTransformsAndDrawingOrder) {
    Texture2D* q = quadrantTexture();
    // Plain, centred at (60, 400).
    Sprite* plain = Sprite::createWithTexture(q);
    plain->setPosition(60, 400);
    root_->addChild(plain);
    // Anchor at the bottom-left corner: covers 140..180 × 380..420.
    Sprite* anchored = Sprite::createWithTexture(q);
    anchored->setAnchorPoint(Point(0, 0));
    anchored->setPosition(140, 380);
    root_->addChild(anchored);
    // Scaled 2 × 1 and turned 90° clockwise.
    Sprite* turned = Sprite::createWithTexture(q);
    turned->setPosition(260, 400);
    turned->setScale(1.5f, 1.f);
    turned->setRotation(90);
    root_->addChild(turned);
    // Flipped in x, and in y.
    Sprite* fx = Sprite::createWithTexture(q);
    fx->setPosition(60, 300);
    fx->setFlipX(true);
    root_->addChild(fx);
    Sprite* fy = Sprite::createWithTexture(q);
    fy->setPosition(140, 300);
    fy->setFlipY(true);
    root_->addChild(fy);
    // z-order: the later child at z -1 goes under the earlier one at z 0;
    // of two at equal z the later is drawn on top.
    Sprite* over = Sprite::createWithTexture(q);
    over->setPosition(60, 180);
    root_->addChild(over, 0);
    Sprite* under = Sprite::createWithTexture(q);
    under->setPosition(80, 160);
    under->setColor(Color3B(128, 128, 128));
    root_->addChild(under, -1);
    Sprite* a = Sprite::createWithTexture(q);
    a->setPosition(200, 180);
    root_->addChild(a);
    Sprite* b = Sprite::createWithTexture(q);
    b->setPosition(220, 160);
    b->setColor(Color3B(128, 128, 128));
    root_->addChild(b);

    Image img = drawRoot();
    expectColor(img, 50, 410, 255, 0, 0);    // plain: top-left red
    expectColor(img, 70, 390, 255, 255, 255);  // plain: bottom-right white
    expectColor(img, 145, 385, 0, 0, 255);   // anchored: its bottom-left is blue
    expectColor(img, 135, 385, 0, 0, 0);     // left of it nothing
    // Turned 90° clockwise: the red top-left quadrant ends top-right.
    expectColor(img, 270, 410, 255, 0, 0);
    expectColor(img, 50, 310, 0, 255, 0);    // flip x: green top-left
    expectColor(img, 130, 310, 0, 0, 255);   // flip y: blue top-left
    expectColor(img, 65, 175, 255, 255, 255);  // z 0 covers z -1 where they overlap
    expectColor(img, 205, 175, 128, 0, 0);     // equal z: the later (grey) one's red on top of white
    std::string why = rt::compareWithReference(img, "sprite_transforms", kTolerance);
    EXPECT_TRUE(why.empty()) << why;
}

TEST_F(SceneDraw, TintOpacityAndPremultipliedBlending) {
    LayerColor* bg = LayerColor::create(Color4B(0, 0, 255, 255));
    root_->addChild(bg);
    Texture2D* q = quadrantTexture();
    Sprite* tinted = Sprite::createWithTexture(q);
    tinted->setPosition(60, 400);
    tinted->setColor(Color3B(255, 0, 0));  // white quadrant becomes red
    root_->addChild(tinted);
    Sprite* half = Sprite::createWithTexture(q);
    half->setPosition(160, 400);
    half->setOpacity(128);
    root_->addChild(half);
    // A soft disc: premultiplied, so its rim blends without a dark fringe.
    Sprite* disc = Sprite::createWithTexture(discTexture(64, 255, 255, 0));
    disc->setPosition(260, 400);
    root_->addChild(disc);
    // Additive on blue: red + blue = magenta.
    Sprite* add = Sprite::createWithTexture(discTexture(64, 255, 0, 0));
    add->setPosition(100, 250);
    add->setBlendFunc(BlendFunc::ADDITIVE);
    root_->addChild(add);
    // A half-transparent colour layer.
    LayerColor* veil = LayerColor::create(Color4B(255, 255, 255, 128), 80, 80);
    veil->setPosition(200, 210);
    root_->addChild(veil);

    Image img = drawRoot();
    expectColor(img, 70, 390, 255, 0, 0);        // tinted white quadrant
    expectColor(img, 50, 410, 255, 0, 0);        // red stays red
    expectColor(img, 150, 410, 128, 0, 127, 3);  // half red over blue
    expectColor(img, 260, 400, 255, 255, 0);     // disc centre opaque yellow
    expectColor(img, 100, 250, 255, 0, 255);     // additive
    expectColor(img, 240, 250, 128, 128, 255, 3);
    std::string why = rt::compareWithReference(img, "tint_opacity_blend", kTolerance);
    EXPECT_TRUE(why.empty()) << why;
}

TEST_F(SceneDraw, RenderTextureCutOutShowsThePictureBeneath) {
    // The picture beneath (z 2) and the opaque copy of the room (z 3) with a
    // hole cut by a mask drawn with (ZERO, ONE_MINUS_SRC_ALPHA), alpha only.
    Sprite* beneath = Sprite::createWithTexture(stripesTexture(320, 480));
    beneath->setPosition(160, 240);
    root_->addChild(beneath, 2);
    RenderTexture* target = RenderTexture::create(320.7f, 480.2f);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->pixelsWide(), 320);
    EXPECT_EQ(target->pixelsHigh(), 480);
    target->setPosition(160, 240);
    target->getSprite()->setBlendFunc(BlendFunc::ALPHA_NON_PREMULTIPLIED);
    root_->addChild(target, 3);

    LayerColor* room = LayerColor::create(Color4B(0, 160, 0, 255));
    room->retain();
    Sprite* mask = Sprite::createWithTexture(discTexture(120, 255, 255, 255));
    mask->retain();
    mask->setPosition(160, 240);
    mask->setBlendFunc(BlendFunc{blend::ZERO, blend::ONE_MINUS_SRC_ALPHA});

    gl_.renderer->beginFrame();
    target->clear(0, 0, 0, 1);
    target->begin();
    target->visitNode(room);
    target->end();
    target->begin();
    target->setColorMask(false, false, false, true);
    target->visitNode(mask);
    target->setColorMask(true, true, true, true);
    target->end();
    root_->visit(gl_.renderer.get(), AffineTransform::identity());
    gl_.renderer->endFrame();
    Image img = gl_.screen();
    room->release();
    mask->release();

    // Inside the hole the stripes show; around it the room, unchanged.
    expectColor(img, 163, 240, 255, 255, 0);
    expectColor(img, 171, 240, 255, 0, 255);
    expectColor(img, 40, 40, 0, 160, 0);
    expectColor(img, 160, 330, 0, 160, 0);
    std::string why = rt::compareWithReference(img, "xray_cutout", kTolerance);
    EXPECT_TRUE(why.empty()) << why;
}

TEST_F(SceneDraw, NodeLeftOffTheScreenStillDrawsIntoARenderTexture) {
    // A green layer left off the screen: the screen shows the clear colour
    // where it lies, a render texture visiting it shows green, and its
    // drawable child is left off with it.
    LayerColor* hidden = LayerColor::create(Color4B(0, 200, 0, 255), 100, 100);
    Sprite* child = Sprite::createWithTexture(quadrantTexture());
    child->setPosition(50, 50);
    hidden->addChild(child);
    hidden->setDrawnOnScreen(false);
    root_->addChild(hidden);
    RenderTexture* target = RenderTexture::create(100, 100);
    ASSERT_NE(target, nullptr);
    target->retain();

    gl_.renderer->beginFrame();
    target->clear(0, 0, 0, 1);
    target->visitNode(hidden);
    root_->visit(gl_.renderer.get(), AffineTransform::identity());
    gl_.renderer->endFrame();
    Image onScreen = gl_.screen();
    Image copy;
    ASSERT_TRUE(target->newImage(copy));
    target->release();

    expectColor(onScreen, 10, 10, 0, 0, 0);
    expectColor(onScreen, 40, 40, 0, 0, 0);
    const uint8_t* p = copy.pixelAt(10, 89);
    EXPECT_NEAR(p[1], 200, 3);
    EXPECT_TRUE(hidden->isVisible());

    hidden->setDrawnOnScreen(true);
    expectColor(drawRoot(), 10, 10, 0, 200, 0);
}

TEST_F(SceneDraw, RenderTextureWithTwoPixelsAPointDrawsAtTwiceTheScaleAndShowsAtItsSizeInPoints) {
    // A 40 × 40 point target at 2 pixels a point: 80 × 80 pixels, the
    // quadrant sprite filling it at twice the scale, shown on the screen as
    // a 40 × 40 square.
    RenderTexture* target = RenderTexture::create(40, 40, 2.0f);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->pixelsWide(), 80);
    EXPECT_EQ(target->pixelsHigh(), 80);
    target->setPosition(20, 20);
    root_->addChild(target);
    Sprite* picture = Sprite::createWithTexture(quadrantTexture());
    picture->retain();
    picture->setPosition(20, 20);

    gl_.renderer->beginFrame();
    target->beginWithClear(0, 0, 0, 1);
    target->visitNode(picture);
    target->end();
    root_->visit(gl_.renderer.get(), AffineTransform::identity());
    gl_.renderer->endFrame();
    Image onScreen = gl_.screen();
    Image copy;
    ASSERT_TRUE(target->newImage(copy));
    picture->release();

    // Each quadrant fills 40 × 40 pixels of the copy (origin bottom left).
    ASSERT_EQ(copy.width(), 80);
    ASSERT_EQ(copy.height(), 80);
    expectColor(copy, 2, 2, 0, 0, 255);
    expectColor(copy, 37, 37, 0, 0, 255);
    expectColor(copy, 37, 42, 255, 0, 0);
    expectColor(copy, 42, 37, 255, 255, 255);
    expectColor(copy, 77, 77, 0, 255, 0);
    // On the screen the square keeps its 40 points.
    expectColor(onScreen, 5, 35, 255, 0, 0);
    expectColor(onScreen, 35, 5, 255, 255, 255);
    expectColor(onScreen, 45, 5, 0, 0, 0);
    expectColor(onScreen, 5, 45, 0, 0, 0);
}

TEST_F(SceneDraw, EraserStampRemovesPaintFromTheCanvas) {
    LayerColor* bg = LayerColor::create(Color4B(0, 0, 200, 255));
    root_->addChild(bg);
    RenderTexture* canvas = RenderTexture::create(320, 480);
    canvas->setPosition(160, 240);
    root_->addChild(canvas);
    Sprite* brush = Sprite::createWithTexture(discTexture(40, 255, 255, 255));
    brush->retain();
    brush->setColor(Color3B(255, 0, 0));
    gl_.renderer->beginFrame();
    canvas->clear(0, 0, 0, 0);
    canvas->begin();
    for (int x = 60; x <= 260; x += 2) {
        brush->setPosition(static_cast<float>(x), 240);
        brush->visit(gl_.renderer.get(), AffineTransform::identity());
    }
    canvas->end();
    // Eraser: (ZERO, ONE_MINUS_SRC_ALPHA) where the brush is opaque.
    brush->setBlendFunc(BlendFunc{blend::ZERO, blend::ONE_MINUS_SRC_ALPHA});
    canvas->begin();
    for (int x = 140; x <= 180; x += 2) {
        brush->setPosition(static_cast<float>(x), 240);
        brush->visit(gl_.renderer.get(), AffineTransform::identity());
    }
    canvas->end();
    root_->visit(gl_.renderer.get(), AffineTransform::identity());
    gl_.renderer->endFrame();
    Image img = gl_.screen();
    brush->release();
    expectColor(img, 80, 240, 255, 0, 0);   // paint
    expectColor(img, 160, 240, 0, 0, 200);  // erased: the background again
    expectColor(img, 160, 100, 0, 0, 200);  // never painted
    std::string why = rt::compareWithReference(img, "eraser", kTolerance);
    EXPECT_TRUE(why.empty()) << why;
}

TEST_F(SceneDraw, RenderTextureSavesFlippedPngWithOrWithoutAlpha) {
    std::string dir = rt::scratchDir("rtsave");
    FileUtils::getInstance()->setWritablePath(dir);
    RenderTexture* target = RenderTexture::create(32, 48);
    LayerColor* bottom = LayerColor::create(Color4B(255, 0, 0, 255), 32, 10);
    gl_.renderer->beginFrame();
    target->beginWithClear(0, 0, 0, 0);
    bottom->visit(gl_.renderer.get(), AffineTransform::identity());
    target->end();
    gl_.renderer->endFrame();
    ASSERT_TRUE(target->saveToFile("Image_Save.png", false));
    ASSERT_TRUE(target->saveToFile("with_alpha.png", true));
    Image rgb, rgba;
    ASSERT_TRUE(rgb.initWithFile(dir + "Image_Save.png"));
    ASSERT_TRUE(rgba.initWithFile(dir + "with_alpha.png"));
    EXPECT_FALSE(rgb.hasAlpha());
    EXPECT_TRUE(rgba.hasAlpha());
    EXPECT_EQ(rgb.pixelAt(3, 47)[0], 255);  // the red band is at the bottom of the picture
    EXPECT_EQ(rgb.pixelAt(3, 0)[0], 0);
    EXPECT_EQ(rgba.pixelAt(3, 0)[3], 0);    // transparent where nothing was drawn
    EXPECT_EQ(rgba.pixelAt(3, 47)[3], 255);
}

TEST_F(SceneDraw, LabelInAFontFamily) {
    LayerColor* bg = LayerColor::create(Color4B(40, 40, 40, 255));
    root_->addChild(bg);
    Label* hello = Label::create("Hello, doctor!", "DejaVu Sans", 32);
    hello->setColor(Color3B(255, 200, 0));
    hello->setPosition(160, 420);
    root_->addChild(hello);
    Label* wrapped = Label::create("a longer line that has to wrap inside its box", "DejaVu Sans", 20,
                                   Size(200, 0), Label::HAlign::Center);
    wrapped->setPosition(160, 300);
    root_->addChild(wrapped);
    EXPECT_GT(hello->getContentSize().width, 150);
    EXPECT_EQ(wrapped->getContentSize().width, 200);
    EXPECT_GT(wrapped->getContentSize().height, 50);  // more than one line
    Image img = drawRoot();
    // Some text pixel is the label's colour.
    bool found = false;
    for (int x = 60; x < 260 && !found; ++x)
        for (int y = 400; y < 440 && !found; ++y) {
            const uint8_t* p = px(img, x, y);
            found = p[0] > 250 && p[1] > 195 && p[1] < 205 && p[2] < 5;
        }
    EXPECT_TRUE(found);
    std::string why = rt::compareWithReference(img, "label", kTolerance);
    EXPECT_TRUE(why.empty()) << why;
}

TEST_F(SceneDraw, BarAndRadialProgressTimers) {
    Texture2D* q = quadrantTexture();
    ProgressTimer* bar = ProgressTimer::create(Sprite::createWithTexture(q));
    bar->setType(ProgressTimer::Type::Bar);
    bar->setMidpoint(Point(0, 0));
    bar->setBarChangeRate(Point(1, 0));
    bar->setPercentage(50);
    bar->setScale(3);
    bar->setPosition(90, 360);
    root_->addChild(bar);
    ProgressTimer* radial = ProgressTimer::create(Sprite::createWithTexture(q));
    radial->setType(ProgressTimer::Type::Radial);
    radial->setPercentage(30);
    radial->setScale(3);
    radial->setPosition(230, 360);
    root_->addChild(radial);
    ProgressTimer* clamped = ProgressTimer::create(Sprite::createWithTexture(q));
    clamped->setPercentage(150);
    EXPECT_EQ(clamped->getPercentage(), 100.f);
    clamped->setPercentage(-5);
    EXPECT_EQ(clamped->getPercentage(), 0.f);

    Image img = drawRoot();
    expectColor(img, 60, 390, 255, 0, 0);  // left half of the bar is shown
    expectColor(img, 120, 390, 0, 0, 0);   // right half not yet
    // Radial from twelve o'clock clockwise through 108°: upper right shown,
    // upper left and lower left not.
    expectColor(img, 250, 380, 0, 255, 0);
    expectColor(img, 210, 380, 0, 0, 0);
    expectColor(img, 210, 340, 0, 0, 0);
    std::string why = rt::compareWithReference(img, "progress_timers", kTolerance);
    EXPECT_TRUE(why.empty()) << why;
}

TEST_F(SceneDraw, SeededParticleFrameIsTheSameEveryRun) {
    auto frame = [&]() {
        std::string file = std::string(RENDER_TEST_DATA_DIR) + "/seeded_fire.plist";
        ParticleSystem* ps = ParticleSystem::create(file);
        ps->setRandomSeed(7);
        ps->resetSystem();
        ps->setPosition(160, 200);
        root_->addChild(ps);
        for (int i = 0; i < 45; ++i) ps->update(1.f / 60.f);
        EXPECT_GT(ps->getParticleCount(), 0);
        Image img = drawRoot();
        root_->removeChild(ps);
        return img;
    };
    Image a = frame();
    Image b = frame();
    EXPECT_EQ(rt::maxChannelDifference(a, b), 0);
    std::string why = rt::compareWithReference(a, "particles", kTolerance);
    EXPECT_TRUE(why.empty()) << why;
}

TEST_F(SceneDraw, SceneDrawsTheSameAfterTheGLContextIsRecreated) {
    Texture2D* q = quadrantTexture();
    Sprite* s = Sprite::createWithTexture(q);
    s->setPosition(100, 300);
    s->setRotation(30);
    root_->addChild(s);
    Label* l = Label::create("again", "DejaVu Sans", 24);
    l->setPosition(160, 100);
    root_->addChild(l);
    RenderTexture* target = RenderTexture::create(320, 480);
    target->setPosition(160, 240);
    root_->addChild(target);
    auto draw = [&]() {
        gl_.renderer->beginFrame();
        target->beginWithClear(0, 0, 0, 0);
        LayerColor* band = LayerColor::create(Color4B(0, 200, 0, 255), 320, 40);
        band->setPosition(0, 200);
        band->visit(gl_.renderer.get(), AffineTransform::identity());
        target->end();
        root_->visit(gl_.renderer.get(), AffineTransform::identity());
        gl_.renderer->endFrame();
        return gl_.screen();
    };
    Image before = draw();
    ASSERT_TRUE(gl_.context->recreate());
    gl_.renderer->reloadAfterContextLoss();
    Image after = draw();
    EXPECT_EQ(rt::maxChannelDifference(before, after), 0);
    expectColor(after, 160, 220, 0, 200, 0);  // the render texture works in the new context
}

TEST_F(SceneDraw, SwappingOnlyTheTextureKeepsTheRectangle) {
    // The sprite shows a 40 × 40 rectangle. A larger picture shows only its
    // top-left 40 × 40; a smaller one is stretched over the whole rectangle.
    auto solidQuads = [](int n) {
        std::vector<uint8_t> px(static_cast<size_t>(n) * n * 4);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                uint8_t* p = &px[(static_cast<size_t>(y) * n + x) * 4];
                bool right = x >= n / 2, bottom = y >= n / 2;
                p[0] = !right && !bottom ? 255 : 0;  // red top-left
                p[1] = right ? 255 : 0;              // green on the right
                p[2] = bottom && !right ? 255 : 0;   // blue bottom-left
                p[3] = 255;
            }
        auto* t = new Texture2D();
        t->initWithRGBA(px.data(), n, n);
        t->autorelease();
        return t;
    };
    Sprite* larger = Sprite::createWithTexture(quadrantTexture());
    larger->setPosition(80, 240);
    larger->setTexture(solidQuads(160));  // only its top-left quarter (red) fits
    root_->addChild(larger);
    Sprite* smaller = Sprite::createWithTexture(quadrantTexture());
    smaller->setPosition(240, 240);
    smaller->setTexture(solidQuads(20));  // stretched: all four quadrants show
    root_->addChild(smaller);
    EXPECT_EQ(larger->getContentSize(), Size(40, 40));
    Image img = drawRoot();
    expectColor(img, 65, 255, 255, 0, 0);
    expectColor(img, 95, 225, 255, 0, 0);
    expectColor(img, 230, 250, 255, 0, 0);
    expectColor(img, 250, 250, 0, 255, 0);
    expectColor(img, 230, 230, 0, 0, 255);
}

// A layer of alpha 0 under an "over" or additive blend changes no pixel, so it
// sends no quad; under a blend that reads the frame it is still drawn.
TEST_F(SceneDraw, AClearColourLayerSendsNoQuadUnlessItsBlendCanStillChangeTheFrame) {
    struct Case {
        BlendFunc blend;
        uint8_t alpha;
        int quads;
    } cases[] = {
        {BlendFunc{blend::ONE, blend::ONE_MINUS_SRC_ALPHA}, 0, 0},
        {BlendFunc{blend::SRC_ALPHA, blend::ONE_MINUS_SRC_ALPHA}, 0, 0},
        {BlendFunc{blend::SRC_ALPHA, blend::ONE}, 0, 0},
        {BlendFunc{blend::ONE, blend::ONE_MINUS_SRC_ALPHA}, 1, 1},
        {BlendFunc{blend::ZERO, blend::SRC_COLOR}, 0, 1},
        {BlendFunc{blend::DST_COLOR, blend::ZERO}, 0, 1},
    };
    for (const Case& c : cases) {
        root_->removeAllChildrenWithCleanup();
        LayerColor* veil = LayerColor::create(Color4B(200, 10, 10, c.alpha), 100, 100);
        veil->setBlendFunc(c.blend);
        Sprite* child = Sprite::createWithTexture(quadrantTexture());
        veil->addChild(child);
        root_->addChild(veil);
        drawRoot();
        EXPECT_EQ(gl_.renderer->quadsLastFrame(), c.quads + 1)
            << "blend " << c.blend.src << "," << c.blend.dst << " alpha " << int(c.alpha);
    }
}

TEST_F(SceneDraw, DrawCallsFollowTextureAndBlendChanges) {
    Texture2D* a = quadrantTexture();
    Texture2D* b = discTexture(32, 255, 255, 255);
    // Runs in drawing order: a a a | b b | a | b (additive) b (additive) | b → 5 runs.
    struct Step {
        Texture2D* tex;
        bool additive;
    } steps[] = {{a, false}, {a, false}, {a, false}, {b, false}, {b, false},
                 {a, false}, {b, true},  {b, true},  {b, false}};
    int i = 0;
    for (const Step& s : steps) {
        Sprite* sp = Sprite::createWithTexture(s.tex);
        sp->setPosition(20.f + 30 * i, 100.f + 20 * i);
        if (s.additive) sp->setBlendFunc(BlendFunc::ADDITIVE);
        root_->addChild(sp);
        ++i;
    }
    drawRoot();
    EXPECT_EQ(gl_.renderer->drawCallsLastFrame(), 5);
    EXPECT_EQ(gl_.renderer->quadsLastFrame(), 9);
}
