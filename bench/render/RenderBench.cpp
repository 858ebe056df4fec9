// Draws the same list of 60 sprites (10 of them full-screen, the rest small,
// some turned, some half-transparent) through our renderer and through
// SDL_Renderer on its GLES2 backend, with the same textures, at 320 × 480 and
// 1080 × 1920 frames. Each frame ends with glFinish so the GPU work (Mesa's
// llvmpipe here) is inside the measured time. Prints both frame times, their
// ratio (ours / SDL's; at most 1.0 is the target) and our draw calls per frame.
//
// Run headless with SDL_VIDEODRIVER=offscreen (the default chosen here).
#include <GLES2/gl2.h>
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "stage/base/AutoreleasePool.h"
#include "stage/core/Director.h"
#include "stage/core/GLView.h"
#include "HeadlessBenchRun.h"
#include "stage/render/GLContext.h"
#include "stage/render/Renderer.h"
#include "stage/render/Texture2D.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"

using namespace stage;

namespace {

// Times one fixed list of sprites through two renderers and compares their mean frame times.
// pictures and drawList supply identical input to Ours and Sdl, whose start methods build
// everything a frame needs and whose frame methods draw the list once. Each benchmark calls start,
// draws one untimed frame, then times frame in a loop and passes the sum to record. The totals
// gather in global maps under keys such as "ours 320x480", which main reads back once the
// benchmarks have run, so the key spelling must agree in both places.
struct Pic {
    int w, h;
    std::vector<uint8_t> rgba;  // straight alpha
};

Pic makePic(int w, int h, uint8_t r, uint8_t g, uint8_t b, bool soft) {
    Pic p{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* q = &p.rgba[(static_cast<size_t>(y) * w + x) * 4];
            // Pixel centres mapped to -1..1 on both axes: in a 32-pixel row, x = 0 gives 0.5 / 32
            // * 2 - 1 = -0.96875.
            float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f) / h * 2 - 1;
            // A soft picture fades linearly from the centre to nothing at the inscribed ellipse.
            // In the corners the distance exceeds 1, so the clamp at 0 is needed before the cast
            // to an unsigned byte.
            float a = soft ? std::max(0.f, 1.f - std::sqrt(dx * dx + dy * dy)) : 1.f;
            // Red flips every 16 columns and green every 16 rows, giving a checked pattern: 60 ^
            // 40 = 20, so a red of 60 alternates with 20.
            q[0] = static_cast<uint8_t>(r ^ (x & 16 ? 40 : 0));
            q[1] = static_cast<uint8_t>(g ^ (y & 16 ? 40 : 0));
            q[2] = b;
            q[3] = static_cast<uint8_t>(a * 255);
        }
    return p;
}

// One sprite of the list, in design points (320 × 480).
struct Item {
    int pic;
    float x, y, scale, rotation;
    uint8_t opacity;
};

// Built on the first call and kept, so both renderers read the same pixels. The order matters:
// Item::pic is an index into this list.
const std::vector<Pic>& pictures() {
    static std::vector<Pic> pics = {
        makePic(320, 480, 60, 120, 200, false),  // full-screen backgrounds
        makePic(320, 480, 200, 120, 60, false),
        makePic(64, 64, 250, 200, 0, true),      // small props
        makePic(48, 96, 0, 200, 100, true),
        makePic(32, 32, 240, 40, 160, true),
    };
    return pics;
}

// 10 full-screen layers in two runs of five, then 50 props in runs of ten.
std::vector<Item> drawList() {
    std::vector<Item> items;
    // The first layer is opaque and covers the frame; the nine above it are blended at opacity 60.
    for (int i = 0; i < 10; ++i) items.push_back(Item{i < 5 ? 0 : 1, 160, 240, 1, 0, static_cast<uint8_t>(i == 0 ? 255 : 60)});
    for (int i = 0; i < 50; ++i) {
        // Neighbouring props share a picture: i = 0..9 use 2, 10..19 use 3, 20..29 use 4, then 2
        // and 3 again.
        int pic = 2 + (i / 10) % 3;
        // Scattered by remainders rather than random numbers, so every run draws the same list.
        // For i = 8: x = 20 + 296 % 280 = 36, y = 30 + 424 % 420 = 34, scale 1.5, rotation 232,
        // opacity 128.
        items.push_back(Item{pic, 20.f + (i * 37) % 280, 30.f + (i * 53) % 420, 1.f + (i % 3) * 0.25f,
                             static_cast<float>((i * 29) % 360), static_cast<uint8_t>(i % 4 == 0 ? 128 : 255)});
    }
    return items;
}

// Summed over repetitions (which are interleaved, so load changes on a
// shared machine hit both renderers alike).
std::map<std::string, double> g_totalMs;
std::map<std::string, int> g_frames;
// Keyed by the frame size alone, without the "ours " prefix, and overwritten by each run rather
// than summed.
std::map<std::string, int> g_drawCalls;

struct Ours {
    std::unique_ptr<GLContext> context;
    std::unique_ptr<Renderer> renderer;
    Scene* scene = nullptr;
    std::vector<Texture2D*> textures;

    bool start(int w, int h) {
        context = GLContext::createHeadless(w, h);
        if (!context) return false;
        renderer = std::make_unique<Renderer>();
        renderer->setFrameSize(w, h);
        GLView::getInstance()->setFrameSize(static_cast<float>(w), static_cast<float>(h));
        GLView::getInstance()->setDesignResolutionSize(320, 480, ResolutionPolicy::NoBorder);
        Director::getInstance()->setOpenGLView(GLView::getInstance());
        for (const Pic& p : pictures()) {
            auto* t = new Texture2D();
            t->initWithRGBA(p.rgba.data(), p.w, p.h);
            textures.push_back(t);
        }
        scene = Scene::create();
        // This reference keeps the scene alive through the pool drain below; the destructor gives
        // it back.
        scene->retain();
        for (const Item& it : drawList()) {
            Sprite* s = Sprite::createWithTexture(textures[static_cast<size_t>(it.pic)]);
            s->setPosition(it.x, it.y);
            s->setScale(it.scale);
            s->setRotation(it.rotation);
            s->setOpacity(it.opacity);
            scene->addChild(s);
        }
        AutoreleasePool::current()->drain();
        return true;
    }
    // Visits the scene directly instead of going through the director's loop, so the measured time
    // holds drawing only.
    void frame() {
        renderer->beginFrame();
        scene->visit(renderer.get(), AffineTransform::identity());
        renderer->endFrame();
        glFinish();
    }
    // The context goes last, after everything that was made in it. A start that failed early
    // leaves a null scene and no textures, which this handles.
    ~Ours() {
        if (scene) scene->release();
        for (Texture2D* t : textures) t->release();
        renderer.reset();
        context.reset();
    }
};

struct Sdl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::vector<SDL_Texture*> textures;
    std::vector<Item> items;
    int w = 0, h = 0;

    bool start(int width, int height) {
        w = width;
        h = height;
        // The hints are read when the renderer is created, so they must be set before that call.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        // GL window attributes are SDL's global state, which our renderer's
        // context sets for itself: SDL's renderer always gets the frame it had
        // before ours dropped the depth buffer (RGBA 8 bits, 16-bit depth),
        // whichever of the two runs first.
        SDL_GL_ResetAttributes();
        for (SDL_GLattr a : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE})
            SDL_GL_SetAttribute(a, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        window = SDL_CreateWindow("sdl", 0, 0, w, h, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!window) return false;
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer) return false;
        for (const Pic& p : pictures()) {
            // On a little-endian machine this packed format lies in memory as R, G, B, A bytes,
            // the layout of Pic::rgba.
            SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, p.w, p.h);
            SDL_UpdateTexture(t, nullptr, p.rgba.data(), p.w * 4);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
            textures.push_back(t);
        }
        items = drawList();
        return true;
    }
    void frame() {
        // The same no-border mapping: s = max(w / 320, h / 480), centred.
        float s = std::max(w / 320.f, h / 480.f);
        // The overhang is cropped equally on both sides: at 1080 × 1920, s = 4, ox = (1080 - 1280)
        // / 2 = -100 and oy = 0.
        float ox = (w - 320 * s) / 2, oy = (h - 480 * s) / 2;
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const Item& it : items) {
            const Pic& p = pictures()[static_cast<size_t>(it.pic)];
            float pw = p.w * it.scale * s, ph = p.h * it.scale * s;
            // Item positions are sprite centres with y upwards, while SDL wants the top left
            // corner with y downwards. At 320 × 480 the first prop (64 × 64 at 20, 30) lands at x
            // = 20 - 32 = -12, y = 480 - 30 - 32 = 418.
            SDL_FRect dst{ox + it.x * s - pw / 2, h - (oy + it.y * s) - ph / 2, pw, ph};
            SDL_Texture* t = textures[static_cast<size_t>(it.pic)];
            // The alpha belongs to the texture, which many items share, so it is set again before
            // each copy.
            SDL_SetTextureAlphaMod(t, it.opacity);
            SDL_RenderCopyExF(renderer, t, nullptr, &dst, it.rotation, nullptr, SDL_FLIP_NONE);
        }
        // With batching on, SDL holds the copies in its own queue; unless they are flushed to GL
        // first, glFinish would not wait for them.
        SDL_RenderFlush(renderer);
        glFinish();
    }
    // Textures go before their renderer, because destroying an SDL renderer also frees the
    // textures made with it.
    ~Sdl() {
        for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
};

// The counter shows this run's mean alone, while the maps keep adding. The library may call a
// benchmark several times to settle its iteration count, and those frames enter the totals too.
void record(benchmark::State& state, const std::string& key, double totalMs, int frames) {
    g_totalMs[key] += totalMs;
    g_frames[key] += frames;
    state.counters["frame_ms"] = frames > 0 ? totalMs / frames : 0;
}

void BM_Ours(benchmark::State& state) {
    int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    Ours ours;
    if (!ours.start(w, h)) {
        state.SkipWithError("no headless GL context");
        return;
    }
    ours.frame();  // uploads textures
    double ms = 0;
    int frames = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        ours.frame();
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        ++frames;
    }
    std::string key = std::to_string(w) + "x" + std::to_string(h);
    record(state, "ours " + key, ms, frames);
    g_drawCalls[key] = ours.renderer->drawCallsLastFrame();
    state.counters["draw_calls"] = ours.renderer->drawCallsLastFrame();
}

void BM_SdlRenderer(benchmark::State& state) {
    int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    Sdl sdl;
    if (!sdl.start(w, h)) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    // Untimed, like the first frame in BM_Ours, so first-use costs stay out of both results.
    sdl.frame();
    double ms = 0;
    int frames = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        sdl.frame();
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        ++frames;
    }
    record(state, "sdl " + std::to_string(w) + "x" + std::to_string(h), ms, frames);
}

// Real time, because the software rasteriser works on threads of its own, whose work the main
// thread's CPU time would miss. The sizes must match the keys listed in main.
BENCHMARK(BM_Ours)->Args({320, 480})->Args({1080, 1920})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SdlRenderer)->Args({320, 480})->Args({1080, 1920})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (!runHeadlessBenchmarks(argc, argv)) return 1;
    std::printf("\n%-10s %12s %12s %8s %14s\n", "frame", "ours ms", "SDL ms", "ratio", "draw calls");
    for (const char* key : {"320x480", "1080x1920"}) {
        std::string ours = std::string("ours ") + key, sdl = std::string("sdl ") + key;
        // A size that was filtered out or could not start has no frames: the lookup yields 0 and
        // the row is skipped, which also avoids dividing by zero.
        if (g_frames[ours] == 0 || g_frames[sdl] == 0) continue;
        // Weighted by frames, not a mean of run means: 100 frames in 200 ms and 300 in 900 ms give
        // 1100 / 400 = 2.75 ms.
        double o = g_totalMs[ours] / g_frames[ours], s = g_totalMs[sdl] / g_frames[sdl];
        std::printf("%-10s %12.3f %12.3f %8.3f %14d\n", key, o, s, o / s, g_drawCalls[key]);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return 0;
}
