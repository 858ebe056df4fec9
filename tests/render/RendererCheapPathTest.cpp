// What keeps the renderer's draws on the GL's cheaper ways without changing
// a pixel: a frame with no depth or stencil buffer, white opaque quads drawn
// without the colour multiply, and nearest sampling only where texels lie one
// to one on pixel centres. A change that loses one of them would only show as
// a slower bench; these tests make it fail here instead.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "stage/render/GLContext.h"
#include "stage/render/Image.h"
#include "stage/render/Renderer.h"
#include "stage/render/Texture2D.h"
#include "support/RenderTestSupport.h"

using namespace stage;

namespace {

// An 8 × 8 opaque texture whose every texel differs from its neighbours.
Texture2D* patternTexture() {
    uint8_t px[8 * 8 * 4];
    for (int i = 0; i < 64; ++i) {
        px[i * 4] = static_cast<uint8_t>(i * 4);
        px[i * 4 + 1] = static_cast<uint8_t>(255 - i * 3);
        px[i * 4 + 2] = static_cast<uint8_t>((i * 37) & 0xff);
        px[i * 4 + 3] = 255;
    }
    auto* t = new Texture2D();
    t->initWithRGBA(px, 8, 8);
    return t;
}

// Corners bottom-left, bottom-right, top-left, top-right; v = 0 is the top row.
void quad(RenderVertex q[4], float x, float y, float w, float h, uint8_t r = 255, uint8_t a = 255) {
    const float xs[4] = {x, x + w, x, x + w}, ys[4] = {y, y, y + h, y + h};
    const float us[4] = {0, 1, 0, 1}, vs[4] = {1, 1, 0, 0};
    for (int i = 0; i < 4; ++i) q[i] = RenderVertex{xs[i], ys[i], us[i], vs[i], r, a, a, a};
}

}  // namespace

TEST(RendererCheapPath, TheFrameHasNoDepthOrStencilBuffer) {
    // With either one the GL leaves screen-aligned quads on its general path
    // and keeps drawing what an opaque quad covers.
    rt::GLFixture gl;
    ASSERT_TRUE(gl.start());
    GLint depth = -1, stencil = -1;
    glGetIntegerv(GL_DEPTH_BITS, &depth);
    glGetIntegerv(GL_STENCIL_BITS, &stencil);
    EXPECT_EQ(depth, 0);
    EXPECT_EQ(stencil, 0);
}

TEST(RendererCheapPath, OnlyBatchesOfWhiteOpaqueQuadsDropTheColour) {
    rt::GLFixture gl;
    ASSERT_TRUE(gl.start());
    Texture2D* tex = patternTexture();
    struct Case {
        const char* why;
        std::vector<std::pair<uint8_t, uint8_t>> quads;  // red and alpha of each quad's colour
        int plain;
    } cases[] = {
        {"white and opaque", {{255, 255}}, 1},
        {"faded", {{255, 128}}, 0},
        {"tinted", {{200, 255}}, 0},
        {"a tinted quad joining white ones takes the batch back to the colour", {{255, 255}, {200, 255}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        gl.renderer->beginFrame();
        RenderVertex q[4];
        for (size_t i = 0; i < c.quads.size(); ++i) {
            quad(q, 10.f + 20.f * i, 10, 8, 8, c.quads[i].first, c.quads[i].second);
            gl.renderer->drawQuad(tex, q, BlendFunc::ALPHA_PREMULTIPLIED);
        }
        gl.renderer->endFrame();
        EXPECT_EQ(gl.renderer->drawCallsLastFrame(), 1);
        EXPECT_EQ(gl.renderer->plainDrawsLastFrame(), c.plain);
    }
    tex->release();
}

TEST(RendererCheapPath, NearestSamplingOnlyWhereTexelsLieOnPixelCentres) {
    struct Case {
        const char* why;
        int frameW, frameH;  // the design area is 320 × 480
        float x, y, w, h;
        bool flipU, turned, antiAlias;
        bool nearest;
    } cases[] = {
        {"one to one at whole pixels", 320, 480, 10, 20, 8, 8, false, false, true, true},
        {"flipped, still one to one", 320, 480, 10, 20, 8, 8, true, false, true, true},
        {"one to one on a frame twice the design size", 640, 960, 10, 20, 4, 4, false, false, true, true},
        {"half a pixel off", 320, 480, 10.5f, 20, 8, 8, false, false, true, false},
        {"a hair larger than one to one", 320, 480, 10, 20, 8.01f, 8, false, false, true, false},
        {"magnified", 320, 480, 10, 20, 16, 16, false, false, true, false},
        {"texture axes turned a quarter", 320, 480, 10, 20, 8, 8, false, true, true, false},
        {"the texture samples nearest already", 320, 480, 10, 20, 8, 8, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        rt::GLFixture gl;
        ASSERT_TRUE(gl.start(c.frameW, c.frameH));
        Texture2D* tex = patternTexture();
        tex->setAntiAlias(c.antiAlias);
        RenderVertex q[4];
        quad(q, c.x, c.y, c.w, c.h);
        if (c.flipU)
            for (RenderVertex& v : q) v.u = 1 - v.u;
        if (c.turned) {
            // u runs up the quad and v across it.
            const float us[4] = {0, 0, 1, 1}, vs[4] = {0, 1, 0, 1};
            for (int i = 0; i < 4; ++i) q[i].u = us[i], q[i].v = vs[i];
        }
        gl.renderer->beginFrame();
        gl.renderer->drawQuad(tex, q, BlendFunc::ALPHA_PREMULTIPLIED);
        gl.renderer->endFrame();
        EXPECT_EQ(gl.renderer->nearestDrawsLastFrame(), c.nearest ? 1 : 0);
        // The texture keeps its own filter for every later draw.
        GLint filter = 0;
        glBindTexture(GL_TEXTURE_2D, tex->glName());
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &filter);
        EXPECT_EQ(filter, c.antiAlias ? GL_LINEAR : GL_NEAREST);
        if (c.nearest) {
            // Every pixel shows its own texel, the top row at the top.
            Image img = gl.screen();
            const float s = gl.renderer->designScale();
            const Rect vp = gl.renderer->designViewport();
            const int px0 = static_cast<int>(vp.origin.x + c.x * s);
            const int pyTop = img.height() - static_cast<int>(vp.origin.y + (c.y + c.h) * s);
            for (int ty = 0; ty < 8; ++ty)
                for (int tx = 0; tx < 8; ++tx) {
                    const int texel = ty * 8 + (c.flipU ? 7 - tx : tx);
                    const uint8_t* p = img.pixelAt(px0 + tx, pyTop + ty);
                    ASSERT_EQ(p[0], texel * 4) << tx << "," << ty;
                    ASSERT_EQ(p[1], 255 - texel * 3) << tx << "," << ty;
                }
        }
        tex->release();
    }
}
