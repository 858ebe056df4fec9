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

// Blendings the game draws with: off, premultiplied, straight alpha (fades,
// colour layers), the drawing board's eraser, and the two additive ones.
const BlendFunc kBlends[] = {
    BlendFunc::DISABLE,
    BlendFunc::ALPHA_PREMULTIPLIED,
    BlendFunc::ALPHA_NON_PREMULTIPLIED,
    {blend::ZERO, blend::ONE_MINUS_SRC_ALPHA},
    {blend::ONE, blend::ONE},
    BlendFunc::ADDITIVE,
};

// A texture's sampling code depends on whether each side is a power of two.
struct Shape {
    int width, height;
};
const Shape kShapes[] = {{3, 3}, {3, 4}, {4, 3}, {4, 4}};

// A quad over one point at the bottom left of the target, half transparent
// (so the renderer keeps the blending asked for).
void corner(RenderVertex quad[4]) {
    const float xs[4] = {0, 1, 0, 1}, ys[4] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) quad[i] = RenderVertex{xs[i], ys[i], xs[i], ys[i], 128, 128, 128, 128};
}

int drawEach(Renderer& renderer, const std::vector<Texture2D*>& textures, bool alphaOnly) {
    RenderVertex quad[4];
    corner(quad);
    int draws = 0;
    for (const BlendFunc& blend : kBlends) {
        for (Texture2D* texture : textures) {
            renderer.drawQuad(texture, quad, blend);
            renderer.flush();
            ++draws;
        }
        if (alphaOnly) continue;
        renderer.drawColorQuad(quad, blend);
        renderer.flush();
        ++draws;
    }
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
        draws += drawEach(renderer, textures, false);
        if (fbo) {
            renderer.pushTarget(fbo, 4, 4);
            draws += drawEach(renderer, textures, false);
            // The X-ray's hole: alpha written alone.
            renderer.setColorMask(false, false, false, true);
            draws += drawEach(renderer, textures, true);
            renderer.setColorMask(true, true, true, true);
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
