// Sprites of a picture with a transparent border draw only over its visible
// part, and large opaque ones draw their opaque interior without blending:
// the same scene drawn from a texture that knows where its picture can be
// seen and from one that does not must give the same pixels, exactly, at
// any frame size, for every transform, colour and blend, on the screen and
// in a render texture, while the first blends fewer pixels. The coverage
// analysis itself is checked on small pictures, and pictures loaded from
// files (at once or warmed) carry it.
#include <gtest/gtest.h>
#include <png.h>

#include <limits>
#include <vector>

#include "stage/base/AutoreleasePool.h"
#include "stage/platform/FileUtils.h"
#include "stage/render/AlphaCoverage.h"
#include "stage/render/Image.h"
#include "stage/render/Renderer.h"
#include "stage/render/Texture2D.h"
#include "stage/render/TextureCache.h"
#include "stage/render/TextureResidency.h"
#include "stage/scene/LayerColor.h"
#include "stage/scene/RenderTexture.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"
#include "support/RenderTestSupport.h"

using namespace stage;

namespace {

// Alpha rows as text: '.' 0, 's' 128 (soft), '#' 255.
std::vector<uint8_t> alphaPicture(const std::vector<const char*>& rows) {
    std::vector<uint8_t> px;
    for (const char* row : rows)
        for (const char* c = row; *c; ++c) {
            uint8_t a = *c == '#' ? 255 : *c == 's' ? 128 : 0;
            px.insert(px.end(), {200, 100, 50, a});
        }
    return px;
}

TEST(AlphaCoverage, FindsTheVisibleAndAnOpaqueRectangle) {
    struct Case {
        const char* what;
        std::vector<const char*> rows;
        PixelRect visible, opaque;
    };
    const Case cases[] = {
        {"all transparent", {"....", "...."}, {}, {}},
        {"all opaque", {"###", "###"}, {0, 0, 3, 2}, {0, 0, 3, 2}},
        {"cut-out border", {"......", "..##..", "..##..", "......"}, {2, 1, 2, 2}, {2, 1, 2, 2}},
        {"soft rim", {".....", ".sss.", ".s#s.", ".sss.", "....."}, {1, 1, 3, 3}, {2, 2, 1, 1}},
        {"one soft pixel", {"...", "..s"}, {2, 1, 1, 1}, {}},
        {"L shape: the wide bar", {"#...", "#...", "####", "####"}, {0, 0, 4, 4}, {0, 2, 4, 2}},
        {"two blocks: the larger", {"##.###", "##.###", "...###"}, {0, 0, 6, 3}, {3, 0, 3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int w = static_cast<int>(std::string(c.rows[0]).size()), h = static_cast<int>(c.rows.size());
        std::vector<uint8_t> px = alphaPicture(c.rows);
        AlphaCoverage cov = AlphaCoverage::analyse(px.data(), w, h);
        ASSERT_TRUE(cov.known());
        EXPECT_EQ(cov.visible(), c.visible);
        EXPECT_EQ(cov.opaque(), c.opaque);
        EXPECT_EQ(cov.fullyOpaque(), c.opaque.width == w && c.opaque.height == h);
    }
    EXPECT_FALSE(AlphaCoverage().known());
    EXPECT_FALSE(AlphaCoverage::analyse(nullptr, 4, 4).known());
}

// 60 × 44: a transparent border of a different width on each side, a soft
// rim, an opaque body in four colours so that flips and turns show.
Image borderedPicture() {
    const int w = 60, h = 44;
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4, 0);
    for (int y = 7; y < h - 11; ++y)
        for (int x = 9; x < w - 5; ++x) {
            uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            bool rim = y < 9 || y >= h - 13 || x < 11 || x >= w - 7;
            bool right = x >= 30, bottom = y >= 20;
            p[0] = right ? 250 : 20;
            p[1] = bottom ? 230 : 40;
            p[2] = (x * 7 + y * 3) & 255;
            p[3] = rim ? static_cast<uint8_t>(60 + (x + y) % 100) : 255;
        }
    Image img;
    img.initWithRawData(px.data(), w, h);
    img.premultiplyAlpha();
    return img;
}

// 250 × 190: an opaque body with a one-pixel soft rim inside a transparent
// border, large enough at scale 1 for its interior to go out unblended.
Image bodyPicture() {
    const int w = 250, h = 190;
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4, 0);
    for (int y = 3; y < h - 2; ++y)
        for (int x = 4; x < w - 3; ++x) {
            uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            bool rim = y == 3 || y == h - 3 || x == 4 || x == w - 4;
            p[0] = static_cast<uint8_t>(x);
            p[1] = static_cast<uint8_t>(y * 3);
            p[2] = static_cast<uint8_t>((x ^ y) * 5);
            p[3] = rim ? 90 : 255;
        }
    Image img;
    img.initWithRawData(px.data(), w, h);
    img.premultiplyAlpha();
    return img;
}

Texture2D* textureOf(const Image& img, bool withCoverage) {
    auto* t = new Texture2D();
    std::vector<uint8_t> copy = img.data();
    t->initWithPremultiplied(std::move(copy), img.width(), img.height(),
                             withCoverage ? img.coverage() : AlphaCoverage());
    t->autorelease();
    return t;
}

struct Look {
    float x, y, scaleX, scaleY, rotation;
    bool flipX, flipY;
    Color3B color;
    uint8_t opacity;
    BlendFunc blend;
    Rect rect;  // empty: the whole picture
    Point anchor;
};

const BlendFunc kAdditive{blend::ONE, blend::ONE};
const BlendFunc kMultiply{blend::DST_COLOR, blend::ZERO};  // transparent texels darken: no trim
const BlendFunc kCutOut{blend::ZERO, blend::ONE_MINUS_SRC_ALPHA};

const Look kLooks[] = {
    {60, 420, 1, 1, 0, false, false, Color3B(255, 255, 255), 255, BlendFunc::ALPHA_PREMULTIPLIED, {}, {0.5f, 0.5f}},
    {170, 420, 1.37f, 0.83f, 0, true, false, Color3B(255, 255, 255), 255, BlendFunc::ALPHA_PREMULTIPLIED, {}, {0.5f, 0.5f}},
    {270, 410, 2.3f, 2.3f, 33.f, false, true, Color3B(90, 200, 255), 255, BlendFunc::ALPHA_PREMULTIPLIED, {}, {0.2f, 0.7f}},
    {70, 320, 0.61f, 0.77f, -71.f, true, true, Color3B(255, 255, 255), 140, BlendFunc::ALPHA_PREMULTIPLIED, {}, {0.5f, 0.5f}},
    {170, 310, 3.1f, 1.9f, 90.f, false, false, Color3B(255, 120, 0), 255, BlendFunc::ALPHA_NON_PREMULTIPLIED, {}, {0.5f, 0.5f}},
    {260, 300, 1.5f, 1.5f, 12.f, true, false, Color3B(255, 255, 255), 200, kAdditive, {}, {0.5f, 0.5f}},
    {80, 200, 2.f, 2.f, 0, false, false, Color3B(255, 255, 255), 255, kMultiply, {}, {0.5f, 0.5f}},
    {200, 200, 1.7f, 1.7f, 180.f, false, false, Color3B(255, 255, 255), 255, kCutOut, {}, {0.5f, 0.5f}},
    // Large and opaque: the interior goes out with blending off, plain, flipped, tinted, and as a frame.
    {160, 250, 7.3f, 6.9f, 0, false, false, Color3B(255, 255, 255), 255, BlendFunc::ALPHA_PREMULTIPLIED, {}, {0.5f, 0.5f}},
    {150, 230, 6.1f, 8.2f, 0, true, true, Color3B(200, 255, 90), 255, BlendFunc::ALPHA_PREMULTIPLIED, {}, {0.3f, 0.6f}},
    {170, 240, 9.7f, 9.7f, 0, false, true, Color3B(255, 255, 255), 255, BlendFunc::ALPHA_PREMULTIPLIED, {6, 5, 40, 30}, {0.5f, 0.5f}},
    // Frames: a part of the picture, one reaching into the border only, one past the picture's edge.
    {60, 90, 2.5f, 2.5f, 0, false, false, Color3B(255, 255, 255), 255, BlendFunc::ALPHA_PREMULTIPLIED, {4, 3, 30, 20}, {0.5f, 0.5f}},
    {150, 90, 3.f, 3.f, 0, false, false, Color3B(255, 255, 255), 255, BlendFunc::ALPHA_PREMULTIPLIED, {0, 0, 8, 44}, {0.5f, 0.5f}},
    {250, 90, 1.3f, 1.1f, 20.f, true, false, Color3B(255, 255, 255), 255, BlendFunc::ALPHA_PREMULTIPLIED, {40, 30, 40, 30}, {0.5f, 0.5f}},
};

void addLooks(Node* parent, Texture2D* texture) {
    for (const Look& l : kLooks) {
        Sprite* s = l.rect.size.width > 0 ? Sprite::createWithTexture(texture, l.rect) : Sprite::createWithTexture(texture);
        s->setPosition(l.x, l.y);
        s->setScale(l.scaleX, l.scaleY);
        s->setRotation(l.rotation);
        s->setFlipX(l.flipX);
        s->setFlipY(l.flipY);
        s->setColor(l.color);
        s->setOpacity(l.opacity);
        s->setBlendFunc(l.blend);
        s->setAnchorPoint(l.anchor);
        parent->addChild(s);
    }
}

struct Drawn {
    Image screen;
    double blended = 0, opaque = 0;
};

// The scene: a grey backdrop, every look, and the looks drawn again into a
// render texture shown half-size in a corner.
Drawn drawScene(rt::GLFixture& gl, Texture2D* texture, Texture2D* body) {
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(90, 110, 70, 255)));
    addLooks(scene, texture);
    // The body at scale 1 and just above, at whole and odd positions.
    const float bodies[][4] = {{130, 140, 1, 0}, {170.37f, 300.61f, 1.13f, 1}, {200.5f, 180.25f, 1.01f, 0}};
    for (const auto& b : bodies) {
        Sprite* s = Sprite::createWithTexture(body);
        s->setPosition(b[0], b[1]);
        s->setScale(b[2]);
        s->setFlipX(b[3] != 0);
        scene->addChild(s);
    }
    RenderTexture* target = RenderTexture::create(161.f, 243.f);
    EXPECT_NE(target, nullptr);
    Drawn d;
    if (!target) return d;
    Node* inTarget = Node::create();
    inTarget->setScale(0.5f);
    addLooks(inTarget, texture);
    target->beginWithClear(0.2f, 0.3f, 0.9f, 0.5f);
    target->visitNode(inTarget);
    target->end();
    target->setPosition(240, 130);
    scene->addChild(target);
    gl.renderer->beginFrame();
    scene->visit(gl.renderer.get(), AffineTransform::identity());
    gl.renderer->endFrame();
    d.blended = gl.renderer->blendedPixelsLastFrame();
    d.opaque = gl.renderer->opaquePixelsLastFrame();
    d.screen = gl.screen();
    AutoreleasePool::current()->drain();
    return d;
}

TEST(TrimmedSprite, DrawsExactlyTheSamePixelsAsTheWholeQuad) {
    Image picture = borderedPicture(), body = bodyPicture();
    ASSERT_TRUE(picture.coverage().known());
    ASSERT_EQ(picture.coverage().visible(), (PixelRect{9, 7, 46, 26}));
    // Frame sizes: the design size, scaled up by 1.5, and cut by the no-border fit.
    const int frames[][2] = {{320, 480}, {480, 720}, {300, 500}};
    for (const auto& f : frames) {
        SCOPED_TRACE(std::to_string(f[0]) + "x" + std::to_string(f[1]));
        rt::GLFixture gl;
        ASSERT_TRUE(gl.start(f[0], f[1]));
        Drawn whole = drawScene(gl, textureOf(picture, false), textureOf(body, false));
        Drawn trimmed = drawScene(gl, textureOf(picture, true), textureOf(body, true));
        EXPECT_EQ(rt::maxChannelDifference(whole.screen, trimmed.screen), 0);
        EXPECT_LT(trimmed.blended, whole.blended * 0.9);
        EXPECT_GT(trimmed.opaque, whole.opaque + 3 * Renderer::kOpaqueSplitMinPixels);
        gl.stop();
    }
}

TEST(TrimmedSprite, AFullyTransparentPictureDrawsNothingAndCostsNoDrawCall) {
    rt::GLFixture gl;
    ASSERT_TRUE(gl.start(320, 480));
    std::vector<uint8_t> clear(16 * 16 * 4, 0);
    Image img;
    img.initWithRawData(clear.data(), 16, 16);
    img.premultiplyAlpha();
    Scene* scene = Scene::create();
    Sprite* s = Sprite::createWithTexture(textureOf(img, true));
    s->setPosition(100, 100);
    s->setScale(4);
    scene->addChild(s);
    gl.renderer->beginFrame();
    scene->visit(gl.renderer.get(), AffineTransform::identity());
    gl.renderer->endFrame();
    EXPECT_EQ(gl.renderer->drawCallsLastFrame(), 0);
    EXPECT_EQ(gl.renderer->blendedPixelsLastFrame(), 0);
    AutoreleasePool::current()->drain();
    gl.stop();
}

TEST(TrimmedSprite, SpritesParkedFarAwayOrAtNoPlaceDrawNothing) {
    rt::GLFixture gl;
    ASSERT_TRUE(gl.start(320, 480));
    Image picture = borderedPicture();
    Texture2D* texture = textureOf(picture, true);
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const float places[][2] = {{1.e7f, 100}, {100, 3.e9f}, {-3.e9f, -3.e9f}, {1.e30f, -1.e30f}, {nan, 100}, {inf, -inf}};
    Scene* scene = Scene::create();
    for (const auto& at : places) {
        Sprite* s = Sprite::createWithTexture(texture);
        s->setPosition(at[0], at[1]);
        scene->addChild(s);
    }
    gl.renderer->beginFrame();
    scene->visit(gl.renderer.get(), AffineTransform::identity());
    gl.renderer->endFrame();
    EXPECT_EQ(gl.renderer->blendedPixelsLastFrame(), 0);
    AutoreleasePool::current()->drain();
    gl.stop();
}

TEST(TrimmedSprite, PicturesFromFilesKnowWhereTheyCanBeSeenWarmedOrNot) {
    std::string dir = rt::scratchDir("trim");
    std::vector<uint8_t> px = alphaPicture({"......", "..#s..", "..##..", "......"});
    ASSERT_TRUE(rt::writePng(dir + "a.png", 6, 4, PNG_FORMAT_RGBA, px.data()));
    ASSERT_TRUE(rt::writePng(dir + "b.png", 6, 4, PNG_FORMAT_RGBA, px.data()));
    std::vector<std::string> saved = FileUtils::getInstance()->searchPaths();
    FileUtils::getInstance()->setSearchPaths({dir});
    TextureCache* cache = TextureCache::getInstance();
    TextureResidency* residency = TextureResidency::getInstance();
    cache->removeAllTextures();
    residency->warmImages({"b.png"});
    for (const char* name : {"a.png", "b.png"}) {
        SCOPED_TRACE(name);
        Texture2D* t = cache->addImage(name);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->coverage().visible(), (PixelRect{2, 1, 2, 2}));
        EXPECT_EQ(t->coverage().opaque(), (PixelRect{2, 1, 1, 2}));  // of two of the same size, the first found
        EXPECT_FALSE(t->isOpaque());
    }
    cache->removeAllTextures();
    FileUtils::getInstance()->setSearchPaths(saved);
}

}  // namespace
