// The fill floor of a frame on this GL: what the clear, an opaque full-frame
// textured quad and a blended one cost per pixel, drawn through our renderer
// with its own textured shader, at 320 × 480 and 1080 × 1920 frames.
//
// Each iteration times two frames back to back, both ended with glFinish so
// the GPU work (Mesa's llvmpipe here) is inside the time: a clear-only frame,
// then a frame of the clear plus full-frame quads of one texture (one draw
// call). The quads' rate is the difference over the quads' pixels, so a
// change of load on a shared machine hits both halves alike:
//   clear_ns_per_px = clear frame / frame pixels
//   opaque_ns_per_px = (quad frame - clear frame) / frame pixels
//   blended_ns_per_px = (quad frame - clear frame) / (kLayers × frame pixels)
// The opaque quad uses a texture with no see-through pixel, which the
// renderer draws with blending off; the blended ones a texture whose every
// pixel is half-transparent, drawn with premultiplied blending. There is one
// opaque quad a frame: the GL drops what an opaque quad covers whole tiles
// of (the clear, and opaque quads under it), so stacked opaque quads would
// cost about one and the rate would come out kLayers times too low. For a
// frame with an opaque background the floor below then holds: the clear it
// saves is taken off the opaque rate. The quads sample their 320 × 480
// texture with its linear filter at every frame size, as most of a screen's
// sprites do; a sprite drawn texel for pixel costs less.
//
// The game's full-screen pictures are drawn for its 768 × 1024 layout, so
// at a 320 × 480 frame they are shrunk more than twice each way, and each
// pixel reads texels from a wider patch than a quad of a 320 × 480 texture
// does. The "art" rows draw a 792 × 1024 texture (the splash picture's size)
// over the same quads: the rates such a screen's fill costs.
//
// A screen's floor then follows from its own fill per frame, as
// `clinic --stats` reports it (blended and opaque pixels per frame):
//   floor = clear frame + opaque pixels × opaque rate + blended pixels × blended rate
// and its median steady frame divided by that floor says how far it is from
// what this GL can do at all for what it draws.
//
// Run headless with SDL_VIDEODRIVER=offscreen (the default chosen here).
#include <GLES2/gl2.h>
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "HeadlessBenchRun.h"
#include "stage/render/GLContext.h"
#include "stage/render/Renderer.h"
#include "stage/render/Texture2D.h"

using namespace stage;

namespace {

constexpr int kLayers = 8;

// A w × h picture with every pixel's alpha set to `alpha` (straight alpha;
// the texture premultiplies it).
std::vector<uint8_t> picture(int w, int h, uint8_t alpha) {
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* q = &rgba[(static_cast<size_t>(y) * w + x) * 4];
            q[0] = static_cast<uint8_t>(x * 255 / (w - 1));
            q[1] = static_cast<uint8_t>(y * 255 / (h - 1));
            q[2] = static_cast<uint8_t>((x ^ y) & 0xff);
            q[3] = alpha;
        }
    return rgba;
}

// Summed over repetitions, for the table printed at the end.
struct Totals {
    double clearMs = 0, quadMs = 0;
    long frames = 0;
    double pixels = 0;
    int drawCalls = 0;
    double blendedPixels = 0, opaquePixels = 0;
};
std::map<std::string, Totals> g_totals;

void BM_FillFloor(benchmark::State& state) {
    int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    bool blended = state.range(2) != 0;
    bool art = state.range(3) != 0;
    const int textureWide = art ? 792 : 320, textureHigh = art ? 1024 : 480;
    const int layers = blended ? kLayers : 1;
    std::unique_ptr<GLContext> context = GLContext::createHeadless(w, h);
    if (!context) {
        state.SkipWithError("no headless GL context");
        return;
    }
    auto renderer = std::make_unique<Renderer>();
    renderer->setFrameSize(w, h);
    std::vector<uint8_t> pixels = picture(textureWide, textureHigh, blended ? 128 : 255);
    auto* texture = new Texture2D();
    texture->initWithRGBA(pixels.data(), textureWide, textureHigh);

    // The quad covers exactly the frame: the part of the design area that
    // the no-border mapping shows.
    Rect vp = renderer->designViewport();
    float s = renderer->designScale();
    float x0 = -vp.origin.x / s, y0 = -vp.origin.y / s;
    float x1 = x0 + w / s, y1 = y0 + h / s;
    // A hundredth of a texel off the texel centres, so that even at 320 × 480
    // the renderer does not take the quad for one drawn texel for pixel and
    // the linear filter does its whole work, as for most sprites.
    auto corner = [&](float x, float y) {
        return RenderVertex{x, y, (x + 0.01f) / 320.f, 1.f - y / 480.f, 255, 255, 255, 255};
    };
    const RenderVertex quad[4] = {corner(x0, y0), corner(x1, y0), corner(x0, y1), corner(x1, y1)};

    auto clearFrame = [&] {
        renderer->beginFrame();
        renderer->endFrame();
        glFinish();
    };
    auto quadFrame = [&] {
        renderer->beginFrame();
        // Cleared first, as the clear-only frame is: an opaque full-frame
        // quad would otherwise stand in for the clear and hide its cost.
        renderer->flush();
        for (int i = 0; i < layers; ++i) renderer->drawQuad(texture, quad, BlendFunc::ALPHA_PREMULTIPLIED);
        renderer->endFrame();
        glFinish();
    };
    quadFrame();  // uploads the texture
    clearFrame();

    double clearMs = 0, quadMs = 0;
    long frames = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        clearFrame();
        auto t1 = std::chrono::steady_clock::now();
        quadFrame();
        auto t2 = std::chrono::steady_clock::now();
        clearMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
        quadMs += std::chrono::duration<double, std::milli>(t2 - t1).count();
        ++frames;
    }
    double px = static_cast<double>(w) * h;
    if (frames > 0) {
        state.counters["clear_ms"] = clearMs / frames;
        state.counters["clear_ns_per_px"] = clearMs * 1e6 / frames / px;
        state.counters[blended ? "blended_ns_per_px" : "opaque_ns_per_px"] =
            (quadMs - clearMs) * 1e6 / frames / (layers * px);
    }
    state.counters["draw_calls"] = renderer->drawCallsLastFrame();

    Totals& t = g_totals[std::to_string(w) + "x" + std::to_string(h) + (art ? " art" : "") +
                         (blended ? " blended" : " opaque")];
    t.clearMs += clearMs;
    t.quadMs += quadMs;
    t.frames += frames;
    t.pixels = px;
    t.drawCalls = renderer->drawCallsLastFrame();
    t.blendedPixels = renderer->blendedPixelsLastFrame();
    t.opaquePixels = renderer->opaquePixelsLastFrame();

    texture->release();
    renderer.reset();
    context.reset();
}

BENCHMARK(BM_FillFloor)
    ->ArgNames({"w", "h", "blended", "art"})
    ->ArgsProduct({{320}, {480}, {0, 1}, {0, 1}})
    ->ArgsProduct({{1080}, {1920}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (!runHeadlessBenchmarks(argc, argv)) return 1;

    // One line per frame size: the three rates, over every repetition. The
    // renderer's own fill count of the quad frame is printed beside them, so
    // a quad that did not go the way it was meant to (blending on or off)
    // shows at once.
    std::printf("\n%-14s %10s %14s %14s %16s %16s\n", "frame", "clear ms", "clear ns/px", "opaque ns/px",
                "blended ns/px", "counted b/o px");
    for (const char* key : {"320x480", "320x480 art", "1080x1920", "1080x1920 art"}) {
        const Totals& o = g_totals[std::string(key) + " opaque"];
        const Totals& b = g_totals[std::string(key) + " blended"];
        if (o.frames == 0 || b.frames == 0) continue;
        double clearMs = (o.clearMs + b.clearMs) / static_cast<double>(o.frames + b.frames);
        double opaque = (o.quadMs - o.clearMs) * 1e6 / static_cast<double>(o.frames) / o.pixels;
        double blend = (b.quadMs - b.clearMs) * 1e6 / static_cast<double>(b.frames) / (kLayers * b.pixels);
        std::printf("%-14s %10.3f %14.4f %14.4f %16.4f %7.0f/%-8.0f\n", key, clearMs, clearMs * 1e6 / o.pixels,
                    opaque, blend, b.blendedPixels, o.opaquePixels);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return 0;
}
