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

// One draw of the warm-up: a textured combination with one of the shapes,
// a colour quad, or the alpha-only mask, on the screen or off it.
struct Step {
    enum class Kind { Textured, Colored, AlphaOnly } kind;
    bool offscreen;
    BlendFunc blend;
    bool white, texelForPixel;
    size_t shape;
};

// The fades' own combinations first (the colour layer, sprites faded), so
// that a transition begun early finds them ready; then the rest on the
// screen; then off it (render textures, the X-ray's hole).
std::vector<Step> allSteps(size_t shapes) {
    std::vector<Step> steps;
    for (const BlendFunc& blend : kColored) steps.push_back({Step::Kind::Colored, false, blend, false, false, 0});
    const auto textured = [&](bool offscreen, bool fadedFirst) {
        for (const Combo& combo : kTextured) {
            if (offscreen && !combo.offscreenToo) continue;
            if (!offscreen && fadedFirst == combo.white) continue;
            for (size_t i = 0; i < shapes && (i == 0 || combo.allShapes); ++i)
                steps.push_back({Step::Kind::Textured, offscreen, combo.blend, combo.white, combo.texelForPixel, i});
        }
    };
    textured(false, true);
    textured(false, false);
    textured(true, false);
    for (const BlendFunc& blend : kColored) steps.push_back({Step::Kind::Colored, true, blend, false, false, 0});
    // The X-ray's hole: alpha written alone, by its mask sprite.
    for (const BlendFunc& blend : {kEraser, kPremultiplied})
        steps.push_back({Step::Kind::AlphaOnly, true, blend, true, false, 0});
    return steps;
}

// What the warm-up draws with, made once and kept while draws are left.
struct Kit {
    std::vector<Texture2D*> textures;
    Texture2D* target = nullptr;
    unsigned fbo = 0;
    std::vector<Step> steps;
    size_t next = 0;
    int draws = 0;
    double ms = 0;
    bool made = false;

    void make() {
        if (made) return;
        made = true;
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
        target = new Texture2D();
        if (!target->initRenderTarget(4, 4)) {
            target->release();
            target = nullptr;
        }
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
        steps = textures.empty() ? std::vector<Step>() : allSteps(textures.size());
        next = 0;
    }

    void free() {
        if (fbo) {
            if (GLState::instance().boundFramebuffer() == fbo) GLState::instance().bindFramebuffer(0);
            glDeleteFramebuffers(1, &fbo);
        }
        if (target) target->release();
        for (Texture2D* texture : textures) texture->release();
        *this = Kit();
    }

    bool left() const { return made && next < steps.size(); }

    // Draws steps from `next` on while `more()` says so (at least one).
    template <typename More>
    int drawSteps(Renderer& renderer, More more) {
        int count = 0;
        renderer.beginFrame();
        bool offscreen = false;
        while (next < steps.size() && (count == 0 || more())) {
            const Step& step = steps[next++];
            if (step.offscreen && !fbo) continue;
            if (step.offscreen != offscreen) {
                if (step.offscreen)
                    renderer.pushTarget(fbo, 4, 4);
                else
                    renderer.popTarget();
                offscreen = step.offscreen;
            }
            switch (step.kind) {
                case Step::Kind::Textured:
                    count += draw(renderer, textures[step.shape], step.blend, step.white, step.texelForPixel);
                    break;
                case Step::Kind::Colored:
                    count += draw(renderer, nullptr, step.blend, false, false);
                    break;
                case Step::Kind::AlphaOnly:
                    renderer.setColorMask(false, false, false, true);
                    count += draw(renderer, textures.front(), step.blend, true, false);
                    renderer.setColorMask(true, true, true, true);
                    break;
            }
        }
        if (offscreen) renderer.popTarget();
        renderer.endFrame();
        draws += count;
        return count;
    }
};

Kit& kit() {
    static Kit* k = new Kit;
    return *k;
}

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int GLStateWarmup::run(Renderer& renderer) {
    const auto start = std::chrono::steady_clock::now();
    Kit& k = kit();
    k.free();
    k.make();
    const int draws = k.left() ? k.drawSteps(renderer, [] { return true; }) : 0;
    k.free();
    STAGE_LOGD(kTag, "GL state warm-up: %d draws in %.1f ms", draws, msSince(start));
    return draws;
}

void GLStateWarmup::defer() {
    Kit& k = kit();
    k.free();
    k.make();
    if (!k.left()) k.free();
}

bool GLStateWarmup::pending() { return kit().left(); }

int GLStateWarmup::runSome(Renderer& renderer, double budgetMs, bool all) {
    Kit& k = kit();
    if (!k.left()) return 0;
    const auto start = std::chrono::steady_clock::now();
    const int draws = k.drawSteps(renderer, [&] { return all || msSince(start) < budgetMs; });
    k.ms += msSince(start);
    if (!k.left()) {
        STAGE_LOGD(kTag, "GL state warm-up: %d draws behind the first frame, %.1f ms in all", k.draws, k.ms);
        k.free();
    }
    return draws;
}

void GLStateWarmup::forgetContext() {
    // The GL names went with the old context (Texture2D::forgetAllGLNames):
    // the textures are let go without deleting any, the frame buffer's name
    // is dropped.
    Kit& k = kit();
    if (k.target) k.target->release();
    for (Texture2D* texture : k.textures) texture->release();
    k = Kit();
}

}  // namespace stage
