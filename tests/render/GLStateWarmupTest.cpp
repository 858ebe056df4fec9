// The GL state warm-up draws before the first frame: the frames after it
// must look exactly as they would have without it (nothing of it left on
// the screen, no target left bound, no colour channel left masked off).
#include <gtest/gtest.h>

#include <vector>

#include "stage/render/GLStateWarmup.h"
#include "stage/render/Texture2D.h"
#include "support/RenderTestSupport.h"

using namespace stage;

namespace {

Texture2D* texture(uint8_t alpha) {
    std::vector<uint8_t> px(4 * 4 * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = static_cast<uint8_t>(40 * (i / 4 % 4));
        px[i + 1] = 200;
        px[i + 2] = 90;
        px[i + 3] = alpha;
    }
    auto* t = new Texture2D();
    t->initWithRGBA(px.data(), 4, 4);
    return t;
}

void quad(RenderVertex q[4], float x0, float y0, float x1, float y1) {
    const float xs[4] = {x0, x1, x0, x1}, ys[4] = {y0, y0, y1, y1};
    const float us[4] = {0, 1, 0, 1}, vs[4] = {1, 1, 0, 0};
    for (int i = 0; i < 4; ++i) q[i] = RenderVertex{xs[i], ys[i], us[i], vs[i], 255, 255, 255, 255};
}

// Two frames: one whose first draw is blended (the frame is cleared), one
// whose first draw is opaque over the whole frame (the clear is left out).
std::vector<Image> drawFrames(bool warmFirst) {
    rt::GLFixture gl;
    EXPECT_TRUE(gl.start(32, 48));
    gl.renderer->setDesignSize(32, 48);
    if (warmFirst) {
        EXPECT_GT(GLStateWarmup::run(*gl.renderer), 0);
        // It reaches the renderer's own shortcuts too: the program without
        // the colour and nearest sampling of texels drawn one to a pixel.
        EXPECT_GT(gl.renderer->plainDrawsLastFrame(), 0);
        EXPECT_GT(gl.renderer->nearestDrawsLastFrame(), 0);
    }
    Texture2D* seeThrough = texture(128);
    Texture2D* opaque = texture(255);
    std::vector<Image> frames;
    RenderVertex q[4];

    gl.renderer->beginFrame();
    quad(q, 4, 4, 20, 30);
    gl.renderer->drawQuad(seeThrough, q, BlendFunc::ALPHA_PREMULTIPLIED);
    gl.renderer->endFrame();
    frames.push_back(gl.screen());

    gl.renderer->beginFrame();
    quad(q, 0, 0, 32, 48);
    gl.renderer->drawQuad(opaque, q, BlendFunc::ALPHA_PREMULTIPLIED);
    quad(q, 10, 10, 30, 40);
    gl.renderer->drawQuad(seeThrough, q, BlendFunc::ALPHA_NON_PREMULTIPLIED);
    gl.renderer->endFrame();
    EXPECT_FALSE(gl.renderer->clearedLastFrame());
    frames.push_back(gl.screen());

    seeThrough->release();
    opaque->release();
    gl.stop();
    return frames;
}

}  // namespace

TEST(GLStateWarmup, FramesAfterItLookAsWithoutIt) {
    std::vector<Image> plain = drawFrames(false);
    std::vector<Image> warmed = drawFrames(true);
    ASSERT_EQ(plain.size(), warmed.size());
    for (size_t i = 0; i < plain.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rt::maxChannelDifference(plain[i], warmed[i]), 0);
    }
}
