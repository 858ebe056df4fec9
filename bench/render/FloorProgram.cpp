// The floor under the game's memory and start-up: a program that does only
// what every run of the game must, with nothing of the game in it. It opens
// the same headless GLES2 context as `clinic --headless` (SDL's offscreen
// driver, through the engine's GLContext), the same audio device (the
// engine's AudioEngine on SDL_mixer; SDL_AUDIODRIVER picks the driver, as
// for the game), draws one textured full-frame quad through the engine's
// renderer, finishes it and exits.
//
// Run it beside the game, from outside, under the same conditions (thread
// count, cores, frame size): its peak resident memory and its time from exec
// to the first finished frame are what the game's own figures are set
// against. It links only the engine libraries it calls, and those only as
// far as it uses them, so what the game maps beyond it is the game's.
//
//   floor_program [--frame WxH]
#include <GLES2/gl2.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "stage/audio/AudioEngine.h"
#include "stage/render/GLContext.h"
#include "stage/render/Renderer.h"
#include "stage/render/Texture2D.h"

using namespace stage;

int main(int argc, char** argv) {
    int w = 320, h = 480;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frame") == 0 && i + 1 < argc && std::sscanf(argv[i + 1], "%dx%d", &w, &h) == 2 &&
            w > 0 && h > 0) {
            ++i;
        } else {
            std::fprintf(stderr, "usage: floor_program [--frame WxH]\n");
            return 2;
        }
    }
    AudioEngine* audio = AudioEngine::getInstance();
    std::unique_ptr<GLContext> context = GLContext::createHeadless(w, h);
    if (!context) {
        std::fprintf(stderr, "floor_program: no headless GL context\n");
        return 1;
    }
    auto renderer = std::make_unique<Renderer>();
    renderer->setFrameSize(w, h);

    // A picture of the frame's size, opaque, drawn once over the whole frame.
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = static_cast<uint8_t>(i / 4 % 251);
        rgba[i + 1] = static_cast<uint8_t>(i / 4 / w % 241);
        rgba[i + 2] = 128;
        rgba[i + 3] = 255;
    }
    auto* texture = new Texture2D();
    if (!texture->initWithRGBA(rgba.data(), w, h)) {
        std::fprintf(stderr, "floor_program: texture not made\n");
        return 1;
    }
    const Rect vp = renderer->designViewport();
    const float s = renderer->designScale();
    const float x0 = -vp.origin.x / s, y0 = -vp.origin.y / s, x1 = x0 + w / s, y1 = y0 + h / s;
    const RenderVertex quad[4] = {{x0, y0, 0, 1, 255, 255, 255, 255},
                                  {x1, y0, 1, 1, 255, 255, 255, 255},
                                  {x0, y1, 0, 0, 255, 255, 255, 255},
                                  {x1, y1, 1, 0, 255, 255, 255, 255}};
    renderer->beginFrame();
    renderer->drawQuad(texture, quad, BlendFunc::ALPHA_PREMULTIPLIED);
    renderer->endFrame();
    glFinish();

    unsigned char pixel[4] = {0, 0, 0, 0};
    glReadPixels(w / 2, h / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    std::printf("floor_program: %dx%d frame drawn (centre pixel %d,%d,%d), audio device %s\n", w, h, pixel[0], pixel[1],
                pixel[2], audio->hasDevice() ? "open" : "not open");
    texture->release();
    renderer.reset();
    context.reset();
    AudioEngine::end();
    return 0;
}
