#include "stage/render/GLStateWarmup.h"

#include <GLES2/gl2.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "render/GLState.h"
#include "stage/base/Log.h"
#include "stage/base/Types.h"
#include "stage/render/Renderer.h"
#include "stage/render/Texture2D.h"

namespace stage {

namespace {

const char* kTag = "RENDER";

const BlendFunc kPremultiplied = BlendFunc::ALPHA_PREMULTIPLIED;
const BlendFunc kStraight = BlendFunc::ALPHA_NON_PREMULTIPLIED;
const BlendFunc kOff = BlendFunc::DISABLE;
const BlendFunc kEraser{blend::ZERO, blend::ONE_MINUS_SRC_ALPHA};  // the drawing board's
const BlendFunc kAdd{blend::ONE, blend::ONE};                      // sparkles

// A texture's sampling code depends on whether each side is a power of two.
struct Shape {
    int width, height;
};
const Shape kShapes[] = {{3, 3}, {3, 4}, {4, 3}, {4, 4}};

// The combinations the game draws with, each compiled once by the driver
// (every one costs milliseconds when met cold, so the list holds what the
// rooms and screens use, not every product of the states). `white` quads go
// through the program without the vertex colour; `texelForPixel` ones are
// sampled nearest; `allShapes` also draws power-of-two sides.
struct Combo {
    BlendFunc blend;
    bool white, texelForPixel, allShapes, offscreenToo;
};
const Combo kTextured[] = {
    {kPremultiplied, false, false, true, true},  // tinted or faded sprites
    {kEraser, false, false, false, true},
    {kAdd, false, false, true, false},
    {BlendFunc::ADDITIVE, false, false, false, false},
    {kPremultiplied, true, false, true, true},  // plain sprites
    {kOff, true, false, true, true},            // opaque pictures and interiors
    {kStraight, true, false, false, true},      // render targets shown
    {kOff, true, true, true, false},            // pictures at their own size
    {kPremultiplied, true, true, false, false},
    {kStraight, true, true, false, false},
};
const BlendFunc kColored[] = {kStraight, kPremultiplied};  // fades, colour layers

// A quad at the bottom left of the target (pixel 0, 0), half transparent
// or white (the renderer draws white quads with a program of their own).
// Over one point it samples its texture filtered; over the texture's own
// size in pixels, one texel a pixel.
void corner(Renderer& renderer, RenderVertex quad[4], bool white, const Texture2D* texelForPixel) {
    const bool screen = !renderer.drawingOffscreen();
    const float scale = screen ? renderer.designScale() : 1.f;
    const float x0 = screen ? -renderer.designViewport().origin.x / scale : 0.f;
    const float y0 = screen ? -renderer.designViewport().origin.y / scale : 0.f;
    const float w = texelForPixel ? static_cast<float>(texelForPixel->pixelsWide()) / scale : 1.f;
    const float h = texelForPixel ? static_cast<float>(texelForPixel->pixelsHigh()) / scale : 1.f;
    const float xs[4] = {x0, x0 + w, x0, x0 + w}, ys[4] = {y0, y0, y0 + h, y0 + h};
    const float us[4] = {0, 1, 0, 1}, vs[4] = {1, 1, 0, 0};
    const uint8_t c = white ? 255 : 128;
    for (int i = 0; i < 4; ++i) quad[i] = RenderVertex{xs[i], ys[i], us[i], vs[i], c, c, c, c};
}

int draw(Renderer& renderer, Texture2D* texture, const BlendFunc& blend, bool white, bool texelForPixel) {
    RenderVertex quad[4];
    corner(renderer, quad, white, texelForPixel ? texture : nullptr);
    if (texture)
        renderer.drawQuad(texture, quad, blend);
    else
        renderer.drawColorQuad(quad, blend);
    renderer.flush();
    return 1;
}

int drawEach(Renderer& renderer, const std::vector<Texture2D*>& textures) {
    int draws = 0;
    const bool offscreen = renderer.drawingOffscreen();
    for (const Combo& combo : kTextured) {
        if (offscreen && !combo.offscreenToo) continue;
        for (size_t i = 0; i < textures.size() && (i == 0 || combo.allShapes); ++i)
            draws += draw(renderer, textures[i], combo.blend, combo.white, combo.texelForPixel);
    }
    for (const BlendFunc& blend : kColored) draws += draw(renderer, nullptr, blend, false, false);
    return draws;
}

// The X-ray's hole: alpha written alone, by its mask sprite.
int drawAlphaOnly(Renderer& renderer, const std::vector<Texture2D*>& textures) {
    if (textures.empty()) return 0;
    int draws = 0;
    renderer.setColorMask(false, false, false, true);
    for (const BlendFunc& blend : {kEraser, kPremultiplied}) draws += draw(renderer, textures.front(), blend, true, false);
    renderer.setColorMask(true, true, true, true);
    return draws;
}

}  // namespace

int GLStateWarmup::run(Renderer& renderer) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<Texture2D*> textures;
    for (const Shape& shape : kShapes) {
        std::vector<uint8_t> pixels(static_cast<size_t>(shape.width) * shape.height * 4, 128);
        auto* texture = new Texture2D();
        if (texture->initWithRGBA(pixels.data(), shape.width, shape.height, true) && texture->glName()) {
            textures.push_back(texture);
        } else {
            texture->release();
        }
    }
    // Made and let go here, not left to the autorelease pool: the warm-up
    // may run where no pool is drained soon (before the first frame).
    auto* target = new Texture2D();
    if (!target->initRenderTarget(4, 4)) {
        target->release();
        target = nullptr;
    }
    unsigned fbo = 0;
    if (target && target->glName()) {
        glGenFramebuffers(1, &fbo);
        GLState& gl = GLState::instance();
        const unsigned previous = gl.boundFramebuffer();
        gl.bindFramebuffer(fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->glName(), 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            glDeleteFramebuffers(1, &fbo);
            fbo = 0;
        }
        gl.bindFramebuffer(previous);
    }

    int draws = 0;
    if (!textures.empty()) {
        renderer.beginFrame();
        draws += drawEach(renderer, textures);
        if (fbo) {
            renderer.pushTarget(fbo, 4, 4);
            draws += drawEach(renderer, textures);
            draws += drawAlphaOnly(renderer, textures);
            renderer.popTarget();
        }
        renderer.endFrame();
    }

    if (fbo) {
        if (GLState::instance().boundFramebuffer() == fbo) GLState::instance().bindFramebuffer(0);
        glDeleteFramebuffers(1, &fbo);
    }
    if (target) target->release();
    for (Texture2D* texture : textures) texture->release();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    STAGE_LOGD(kTag, "GL state warm-up: %d draws in %.1f ms", draws, ms);
    return draws;
}

}  // namespace stage
