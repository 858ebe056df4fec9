// The renderer on the headless GL context: the no-border mapping, batching,
// screenshots and the path taken when the GL context is recreated.
#include <gtest/gtest.h>
#include <png.h>

#include "render/GLState.h"
#include "stage/base/AutoreleasePool.h"
#include "stage/platform/FileUtils.h"
#include "stage/render/GLContext.h"
#include "stage/render/Image.h"
#include "stage/render/Renderer.h"
#include "stage/render/Texture2D.h"
#include "stage/render/TextureCache.h"
#include "support/RenderTestSupport.h"

using namespace stage;

namespace {

Texture2D* solidTexture(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    uint8_t px[16];
    for (int i = 0; i < 4; ++i) {
        px[i * 4] = r; px[i * 4 + 1] = g; px[i * 4 + 2] = b; px[i * 4 + 3] = a;
    }
    auto* t = new Texture2D();
    t->initWithRGBA(px, 2, 2);
    return t;
}

void quad(RenderVertex q[4], float x, float y, float w, float h, uint8_t alpha = 255) {
    const float xs[4] = {x, x + w, x, x + w}, ys[4] = {y, y, y + h, y + h};
    const float us[4] = {0, 1, 0, 1}, vs[4] = {1, 1, 0, 0};
    for (int i = 0; i < 4; ++i) q[i] = RenderVertex{xs[i], ys[i], us[i], vs[i], alpha, alpha, alpha, alpha};
}

struct Box {
    float x, y, w, h;
};

// One frame: `under` over the box `u`, then `over` over the box `o`, both
// with premultiplied blending; the screen it shows.
Image drawPair(rt::GLFixture& gl, Texture2D* under, Box u, Texture2D* over, Box o) {
    gl.renderer->beginFrame();
    RenderVertex q[4];
    quad(q, u.x, u.y, u.w, u.h);
    gl.renderer->drawQuad(under, q, BlendFunc::ALPHA_PREMULTIPLIED);
    quad(q, o.x, o.y, o.w, o.h);
    gl.renderer->drawQuad(over, q, BlendFunc::ALPHA_PREMULTIPLIED);
    gl.renderer->endFrame();
    return gl.screen();
}

const uint8_t* at(const Image& img, int x, int yFromBottom) { return img.pixelAt(x, img.height() - 1 - yFromBottom); }

}  // namespace

TEST(RendererMapping, NoBorderScalesByTheLargerFactorAndCentres) {
    struct Case {
        const char* why;
        int w, h;
        float scale, x, y, vw, vh;
    } cases[] = {
        {"design size itself", 320, 480, 1.f, 0, 0, 320, 480},
        {"tall phone 1080x1920: height rules, sides cut", 1080, 1920, 4.f, -100, 0, 1280, 1920},
        {"4:3 tablet 768x1024: width rules, top and bottom cut", 768, 1024, 2.4f, 0, -64, 768, 1152},
        {"landscape 480x320", 480, 320, 1.5f, 0, -200, 480, 720},
    };
    rt::GLFixture gl;
    ASSERT_TRUE(gl.start(64, 64));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        gl.renderer->setFrameSize(c.w, c.h);
        EXPECT_FLOAT_EQ(gl.renderer->designScale(), c.scale);
        Rect vp = gl.renderer->designViewport();
        EXPECT_FLOAT_EQ(vp.origin.x, c.x);
        EXPECT_FLOAT_EQ(vp.origin.y, c.y);
        EXPECT_FLOAT_EQ(vp.size.width, c.vw);
        EXPECT_FLOAT_EQ(vp.size.height, c.vh);
    }
}

TEST(RendererMapping, DesignPointsLandWhereTheMappingSays) {
    // 160 × 480 frame: s = max(0.5, 1) = 1, the design area's middle half shows.
    rt::GLFixture gl;
    ASSERT_TRUE(gl.start(160, 480));
    Texture2D* red = solidTexture(255, 0, 0);
    gl.renderer->beginFrame();
    RenderVertex q[4];
    quad(q, 80, 0, 80, 240);  // design x 80..160 → frame x 0..80
    gl.renderer->drawQuad(red, q, BlendFunc::ALPHA_PREMULTIPLIED);
    gl.renderer->endFrame();
    Image img = gl.screen();
    EXPECT_EQ(at(img, 10, 10)[0], 255);
    EXPECT_EQ(at(img, 90, 10)[0], 0);
    EXPECT_EQ(at(img, 10, 250)[0], 0);
    red->release();
}

TEST(RendererBatching, OneDrawCallPerRunOfSameTextureAndBlend) {
    rt::GLFixture gl;
    ASSERT_TRUE(gl.start());
    Texture2D* a = solidTexture(255, 0, 0);
    Texture2D* b = solidTexture(0, 255, 0);
    RenderVertex q[4];
    quad(q, 0, 0, 10, 10);
    struct Step {
        Texture2D* tex;
        BlendFunc blend;
    };
    const BlendFunc P = BlendFunc::ALPHA_PREMULTIPLIED, ADD = BlendFunc::ADDITIVE;
    struct Case {
        const char* why;
        std::vector<Step> steps;
        int calls;
    } cases[] = {
        {"same texture and blend batch together", {{a, P}, {a, P}, {a, P}}, 1},
        {"texture changes split batches", {{a, P}, {b, P}, {a, P}}, 3},
        {"blend change splits", {{a, P}, {a, ADD}, {a, ADD}}, 2},
        {"runs of two", {{a, P}, {a, P}, {b, P}, {b, P}}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        gl.renderer->beginFrame();
        for (const auto& s : c.steps) gl.renderer->drawQuad(s.tex, q, s.blend);
        gl.renderer->endFrame();
        EXPECT_EQ(gl.renderer->drawCallsLastFrame(), c.calls);
        EXPECT_EQ(gl.renderer->quadsLastFrame(), static_cast<int>(c.steps.size()));
    }
    a->release();
    b->release();
}

TEST(RendererBatching, OpaqueBatchesDrawWithBlendingOffAndLookTheSame) {
    // An opaque quad under a half-transparent one of the same texture: the
    // batch goes back to blending, so the second still blends.
    rt::GLFixture gl;
    ASSERT_TRUE(gl.start(32, 32));
    gl.renderer->setDesignSize(32, 32);
    Texture2D* red = solidTexture(255, 0, 0);
    Texture2D* green = solidTexture(0, 255, 0);
    gl.renderer->beginFrame();
    RenderVertex q[4];
    quad(q, 0, 0, 32, 32);
    gl.renderer->drawQuad(green, q, BlendFunc::ALPHA_PREMULTIPLIED);
    quad(q, 0, 0, 16, 32, 128);
    gl.renderer->drawQuad(red, q, BlendFunc::ALPHA_PREMULTIPLIED);
    quad(q, 16, 0, 16, 32);
    gl.renderer->drawQuad(red, q, BlendFunc::ALPHA_PREMULTIPLIED);
    gl.renderer->endFrame();
    EXPECT_EQ(gl.renderer->drawCallsLastFrame(), 2);
    Image img = gl.screen();
    EXPECT_NEAR(img.pixelAt(4, 4)[0], 128, 2);  // half red over green
    EXPECT_NEAR(img.pixelAt(4, 4)[1], 127, 2);
    EXPECT_EQ(img.pixelAt(24, 4)[0], 255);       // opaque red
    EXPECT_EQ(img.pixelAt(24, 4)[1], 0);
    red->release();
    green->release();
}

TEST(RendererFill, CountsFramePixelsByBlendingInsideWhatTheFrameShows) {
    // 160 × 480 frame at s = 1: the design area's x 80..240 shows. Opaque
    // quads go out with blending off; a quad reaching past the frame counts
    // only its visible part; a batch that turns back to blending counts as
    // blended whole.
    rt::GLFixture gl;
    ASSERT_TRUE(gl.start(160, 480));
    Texture2D* red = solidTexture(255, 0, 0);
    Texture2D* glass = solidTexture(0, 0, 255, 128);
    RenderVertex q[4];
    gl.renderer->beginFrame();
    quad(q, 0, 0, 320, 480);  // 160 × 480 of it visible
    gl.renderer->drawQuad(red, q, BlendFunc::ALPHA_PREMULTIPLIED);
    quad(q, 100, 100, 10, 20);
    gl.renderer->drawQuad(glass, q, BlendFunc::ALPHA_PREMULTIPLIED);
    quad(q, 0, 0, 90, 10);  // 10 × 10 visible
    gl.renderer->drawQuad(glass, q, BlendFunc::ALPHA_PREMULTIPLIED);
    gl.renderer->endFrame();
    EXPECT_DOUBLE_EQ(gl.renderer->opaquePixelsLastFrame(), 160.0 * 480);
    EXPECT_DOUBLE_EQ(gl.renderer->blendedPixelsLastFrame(), 200.0 + 100);

    gl.renderer->setFrameSize(320, 480);
    gl.renderer->beginFrame();
    quad(q, 0, 0, 10, 10);
    gl.renderer->drawQuad(red, q, BlendFunc::ALPHA_PREMULTIPLIED);
    quad(q, 10, 0, 10, 10, 128);
    gl.renderer->drawQuad(red, q, BlendFunc::ALPHA_PREMULTIPLIED);
    gl.renderer->endFrame();
    EXPECT_DOUBLE_EQ(gl.renderer->opaquePixelsLastFrame(), 0);
    EXPECT_DOUBLE_EQ(gl.renderer->blendedPixelsLastFrame(), 200);
    red->release();
    glass->release();
}

TEST(RendererStateCache, SkipsRedundantCallsUntilInvalidated) {
    rt::GLFixture gl;
    ASSERT_TRUE(gl.start(16, 16));
    GLState& st = GLState::instance();
    st.invalidate();
    st.resetCounters();
    st.blendFunc(blend::ONE, blend::ONE_MINUS_SRC_ALPHA);
    st.blendFunc(blend::ONE, blend::ONE_MINUS_SRC_ALPHA);
    st.bindTexture(0);
    st.bindTexture(0);
    EXPECT_EQ(st.glCalls(), 2);
    st.invalidate();
    st.blendFunc(blend::ONE, blend::ONE_MINUS_SRC_ALPHA);
    EXPECT_EQ(st.glCalls(), 3);
}

TEST(RendererScreenshot, RowsComeOutTopFirstWithAlphaForcedOpaque) {
    rt::GLFixture gl;
    ASSERT_TRUE(gl.start(32, 48));
    gl.renderer->setDesignSize(32, 48);
    Texture2D* half = solidTexture(0, 0, 255, 128);  // premultiplied: (0, 0, 128, 128)
    gl.renderer->setClearColor(Color4F(0, 0, 0, 0));
    gl.renderer->beginFrame();
    RenderVertex q[4];
    quad(q, 0, 0, 32, 10);  // a band along the bottom
    gl.renderer->drawQuad(half, q, BlendFunc::ALPHA_PREMULTIPLIED);
    gl.renderer->endFrame();
    Image img = gl.screen();
    ASSERT_EQ(img.height(), 48);
    EXPECT_NEAR(img.pixelAt(5, 47)[2], 128, 2);  // last row of the picture = bottom of the screen
    EXPECT_EQ(img.pixelAt(5, 0)[2], 0);
    EXPECT_EQ(img.pixelAt(5, 47)[3], 255);
    EXPECT_EQ(img.pixelAt(5, 0)[3], 255);
    std::string dir = rt::scratchDir("shot");
    ASSERT_TRUE(gl.renderer->saveScreenshot(dir + "shot.png"));
    Image back;
    ASSERT_TRUE(back.initWithFile(dir + "shot.png"));
    EXPECT_EQ(rt::maxChannelDifference(back, img), 0);
    half->release();
}

TEST(RendererContextLoss, RecreatedContextDrawsTheSamePicture) {
    rt::GLFixture gl;
    ASSERT_TRUE(gl.start(64, 96));
    gl.renderer->setDesignSize(64, 96);
    Texture2D* red = solidTexture(255, 0, 0);
    Texture2D* green = solidTexture(0, 255, 0, 128);
    auto draw = [&]() { return drawPair(gl, red, {4, 4, 40, 40}, green, {20, 20, 40, 60}); };
    Image before = draw();
    EXPECT_TRUE(red->isUploaded());
    unsigned generation = Renderer::contextGeneration();
    ASSERT_TRUE(gl.context->recreate());
    EXPECT_FALSE(red->isUploaded());  // the old GL texture died with its context
    gl.renderer->reloadAfterContextLoss();
    EXPECT_EQ(gl.renderer->shaderBuildCount(), 2);
    EXPECT_EQ(Renderer::contextGeneration(), generation + 1);
    Image after = draw();
    EXPECT_EQ(rt::maxChannelDifference(before, after), 0);
    EXPECT_EQ(at(after, 10, 10)[0], 255);
    red->release();
    green->release();
}

TEST(RendererContextLoss, PicturesFromFilesLetGoOfTheirPixelsAndComeBackFromTheFile) {
    // A picture of the pack holds its pixels only until they are uploaded;
    // after a lost context it is read from its file again and draws the
    // same. A texture with no file keeps its pixels. One whose pixels were
    // asked for keeps them from then on.
    rt::GLFixture gl;
    ASSERT_TRUE(gl.start(32, 32));
    gl.renderer->setDesignSize(32, 32);
    std::string dir = rt::scratchDir("held-once");
    std::vector<uint8_t> px(8 * 8 * 4);
    for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<uint8_t>(i * 37);
    ASSERT_TRUE(rt::writePng(dir + "pic.png", 8, 8, PNG_FORMAT_RGBA, px.data()));
    std::vector<std::string> saved = FileUtils::getInstance()->searchPaths();
    FileUtils::getInstance()->setSearchPaths({dir});
    TextureCache* cache = TextureCache::getInstance();
    cache->removeAllTextures();
    Texture2D* pic = cache->addImage("pic.png");
    Texture2D* made = solidTexture(0, 0, 255, 128);
    ASSERT_TRUE(pic->holdsPixels());
    auto draw = [&] { return drawPair(gl, pic, {0, 0, 32, 32}, made, {8, 8, 8, 8}); };
    Image before = draw();
    EXPECT_FALSE(pic->holdsPixels());
    EXPECT_EQ(pic->memoryBytes(), 8u * 8 * 4);  // the GL copy only
    EXPECT_TRUE(made->holdsPixels());
    ASSERT_TRUE(gl.context->recreate());
    gl.renderer->reloadAfterContextLoss();
    Image after = draw();
    EXPECT_EQ(rt::maxChannelDifference(before, after), 0);
    EXPECT_FALSE(pic->holdsPixels());

    Image direct;
    ASSERT_TRUE(direct.initWithFile(dir + "pic.png"));
    direct.premultiplyAlpha();
    EXPECT_EQ(pic->pixels(), direct.data());
    pic->releaseGLTexture();
    draw();
    EXPECT_TRUE(pic->holdsPixels());

    cache->removeAllTextures();
    made->release();
    FileUtils::getInstance()->setSearchPaths(saved);
}

TEST(RendererWindow, WindowContextDrawsLikeTheHeadlessOne) {
    // Under the offscreen video driver a "window" is real GL all the same.
    auto window = GLContext::createWindow("window test", 48, 48);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->width(), 48);
    Renderer r;
    r.setFrameSize(window->width(), window->height());
    r.setDesignSize(48, 48);
    r.setClearColor(Color4F(0, 0, 1, 1));
    r.beginFrame();
    r.endFrame();
    Image img;
    ASSERT_TRUE(r.readScreen(img));
    EXPECT_EQ(img.pixelAt(10, 10)[2], 255);
    window->swapBuffers();
}

TEST(RendererWindow, FrameTooBigForTheScreenIsRenderedWholeAndShownScaledDown) {
    // A 200 × 300 frame in a 100 × 150 window: red left half, blue right half.
    auto window = GLContext::createWindow("scaled window test", 200, 300, 100, 150);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->width(), 200);
    EXPECT_EQ(window->height(), 300);
    ASSERT_NE(window->screenFramebuffer(), 0u);
    Renderer r;
    r.setFrameSize(window->width(), window->height());
    r.setDesignSize(200, 300);
    r.setScreenFramebuffer(window->screenFramebuffer());
    auto half = [&](float x, const Color3B& c) {
        RenderVertex q[4] = {{x, 0, 0, 0, 0, 0, 0, 0},
                             {x + 100, 0, 0, 0, 0, 0, 0, 0},
                             {x, 300, 0, 0, 0, 0, 0, 0},
                             {x + 100, 300, 0, 0, 0, 0, 0, 0}};
        for (RenderVertex& v : q) setVertexColor(v, c, 255, BlendFunc::ALPHA_PREMULTIPLIED);
        r.drawColorQuad(q, BlendFunc::ALPHA_PREMULTIPLIED);
    };
    for (int frame = 0; frame < 2; ++frame) {  // the second frame draws after a present
        r.beginFrame();
        half(0, Color3B(255, 0, 0));
        half(100, Color3B(0, 0, 255));
        r.endFrame();
        Image full;
        ASSERT_TRUE(r.readScreen(full));  // screenshots keep the frame's size
        EXPECT_EQ(full.width(), 200);
        EXPECT_EQ(full.pixelAt(50, 150)[0], 255);
        EXPECT_EQ(full.pixelAt(150, 150)[2], 255);
        window->swapBuffers();
    }
    // The window's own frame buffer holds the picture at half size.
    Renderer shown;
    shown.setFrameSize(100, 150);
    Image small;
    ASSERT_TRUE(shown.readScreen(small));
    EXPECT_EQ(small.width(), 100);
    EXPECT_EQ(small.pixelAt(25, 75)[0], 255);
    EXPECT_EQ(small.pixelAt(25, 75)[2], 0);
    EXPECT_EQ(small.pixelAt(75, 75)[2], 255);
    EXPECT_EQ(small.pixelAt(75, 75)[0], 0);
}

// The clear is left out only when the frame's first draw writes every pixel:
// after a red frame, each case's second frame must show the clear (black)
// wherever its own draw leaves a pixel, and never red.
TEST(RendererClear, OnlyAFirstDrawWritingEveryPixelStandsInForTheClear) {
    rt::GLFixture gl;
    ASSERT_TRUE(gl.start(320, 480));
    Texture2D* red = solidTexture(255, 0, 0);
    Texture2D* green = solidTexture(0, 255, 0);
    Texture2D* glass = solidTexture(0, 0, 255, 128);
    struct Case {
        const char* what;
        Box box;
        Texture2D* texture;
        uint8_t alpha;
        bool maskFirst;  // a colour mask set before the draw
        int x, y;        // a pixel (top row first) that must not be red
    };
    const Case cases[] = {
        {"nothing drawn", {0, 0, 0, 0}, nullptr, 255, false, 10, 10},
        {"one point short", {1, 0, 319, 480}, green, 255, false, 0, 240},
        {"see-through", {0, 0, 320, 480}, glass, 255, false, 10, 10},
        {"faded", {0, 0, 320, 480}, green, 200, false, 10, 10},
        {"masked", {0, 0, 320, 480}, green, 255, true, 10, 10},
    };
    RenderVertex q[4];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gl.renderer->beginFrame();
        quad(q, 0, 0, 320, 480);
        gl.renderer->drawQuad(red, q, BlendFunc::ALPHA_PREMULTIPLIED);
        gl.renderer->endFrame();
        gl.renderer->beginFrame();
        if (c.maskFirst) gl.renderer->setColorMask(false, true, true, true);
        if (c.texture) {
            quad(q, c.box.x, c.box.y, c.box.w, c.box.h, c.alpha);
            gl.renderer->drawQuad(c.texture, q, BlendFunc::ALPHA_PREMULTIPLIED);
        }
        gl.renderer->endFrame();
        EXPECT_TRUE(gl.renderer->clearedLastFrame());
        gl.renderer->setColorMask(true, true, true, true);
        Image img = gl.screen();
        EXPECT_LT(img.pixelAt(c.x, c.y)[0], 100) << "red from the frame before shows through";
    }
    // An opaque quad over the whole frame (and past it) takes the clear's place.
    gl.renderer->beginFrame();
    quad(q, -5, 0, 330, 480);
    gl.renderer->drawQuad(green, q, BlendFunc::ALPHA_PREMULTIPLIED);
    quad(q, 10, 10, 20, 20);
    gl.renderer->drawQuad(glass, q, BlendFunc::ALPHA_PREMULTIPLIED);
    gl.renderer->endFrame();
    EXPECT_FALSE(gl.renderer->clearedLastFrame());
    Image img = gl.screen();
    EXPECT_EQ(img.pixelAt(0, 0)[1], 255);
    EXPECT_EQ(img.pixelAt(319, 479)[1], 255);
    // A full-frame picture whose opaque interior goes out unblended and its
    // soft rim blended: the rim needs the clear under it.
    std::vector<uint8_t> px(320 * 480 * 4, 255);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 320; ++x)
            if (x == 0 || y == 0 || x == 319 || y == 479) px[(y * 320 + x) * 4 + 3] = 128;
    Image rimmed;
    rimmed.initWithRawData(px.data(), 320, 480);
    rimmed.premultiplyAlpha();
    auto* framed = new Texture2D();
    framed->initWithPremultiplied(std::move(rimmed.data()), 320, 480, rimmed.coverage());
    gl.renderer->beginFrame();
    quad(q, 0, 0, 320, 480);
    gl.renderer->drawQuad(red, q, BlendFunc::ALPHA_PREMULTIPLIED);
    gl.renderer->endFrame();
    gl.renderer->beginFrame();
    const Point all[4] = {{0, 0}, {320, 0}, {0, 480}, {320, 480}};
    const Point inside[4] = {{2, 2}, {318, 2}, {2, 478}, {318, 478}};
    gl.renderer->drawTrimmedQuad(framed, q, all, BlendFunc::ALPHA_PREMULTIPLIED, inside);
    gl.renderer->endFrame();
    EXPECT_TRUE(gl.renderer->clearedLastFrame());
    EXPECT_GT(gl.renderer->opaquePixelsLastFrame(), 300.0 * 400);
    Image rim = gl.screen();
    EXPECT_EQ(rim.pixelAt(0, 240)[0], 128) << "the rim over red from the frame before, not over the clear";
    framed->release();
    red->release();
    green->release();
    glass->release();
}
