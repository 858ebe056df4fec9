#include "render/SdlGLContext.h"

#include "render/GLState.h"
#include "stage/base/Log.h"
#include "stage/render/Texture2D.h"

namespace stage {

namespace {
const char* kTag = "GLCONTEXT";
}

std::unique_ptr<GLContext> GLContext::createWindow(const std::string& title, int width, int height, int shownWidth,
                                                   int shownHeight) {
    auto c = std::make_unique<SdlGLContext>(title, width, height, false, shownWidth, shownHeight);
    if (!c->isValid()) return nullptr;
    return c;
}

std::unique_ptr<GLContext> GLContext::createHeadless(int width, int height) {
    auto c = std::make_unique<SdlGLContext>("headless", width, height, true);
    if (!c->isValid()) return nullptr;
    return c;
}

SdlGLContext::SdlGLContext(const std::string& title, int width, int height, bool headless, int shownWidth,
                           int shownHeight)
    : width_(width), height_(height) {
    if (width <= 0 || height <= 0) {
        STAGE_LOGE(kTag, "bad frame size %dx%d", width, height);
        return;
    }
    // Headless runs pick the offscreen driver unless video already runs (or
    // the environment chose a driver).
    if (headless && !SDL_WasInit(SDL_INIT_VIDEO) && !SDL_getenv("SDL_VIDEODRIVER"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        STAGE_LOGE(kTag, "SDL video does not start: %s", SDL_GetError());
        return;
    }
    videoInit_ = true;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    // No depth or stencil buffer: nothing draws with either, and a frame
    // with one is kept off the GL's cheaper path for screen-aligned quads
    // (a quad that covers whole tiles opaquely no longer drops what was
    // drawn under it there).
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // A window may be resized; its owner makes the frame follow (or, scaled
    // down, the frame is shown stretched over the window).
    Uint32 flags = SDL_WINDOW_OPENGL | (headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    const bool scaled = shownWidth > 0 && shownHeight > 0 && (shownWidth < width || shownHeight < height);
    const int windowWidth = scaled ? shownWidth : width, windowHeight = scaled ? shownHeight : height;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowWidth,
                               windowHeight, flags);
    if (!window_) {
        STAGE_LOGE(kTag, "cannot open a %dx%d window: %s", windowWidth, windowHeight, SDL_GetError());
        return;
    }
    if (scaled) scaled_ = std::make_unique<ScaledWindowFrame>(width, height);
    if (!createContext()) return;
    if (scaled_)
        STAGE_LOGI(kTag, "window GL context %dx%d, shown scaled to %dx%d", this->width(), this->height(),
                   windowWidth, windowHeight);
    else
        STAGE_LOGI(kTag, "%s GL context %dx%d", headless ? "headless" : "window", this->width(), this->height());
}

SdlGLContext::~SdlGLContext() {
    destroyContext();
    if (window_) SDL_DestroyWindow(window_);
    if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlGLContext::createContext() {
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        STAGE_LOGE(kTag, "cannot create a GLES2 context: %s", SDL_GetError());
        return false;
    }
    // SDL unloads the GL driver with its last GL window and shuts video down
    // with its last user. Keep both for the life of the process: contexts
    // come and go (tests, a recreated surface), and reloading the driver each
    // time is slow and leaves its one-time allocations unaccounted for.
    static bool pinned = false;
    if (!pinned && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        SDL_GL_LoadLibrary(nullptr);
        pinned = true;
    }
    SDL_GL_MakeCurrent(window_, context_);
    SDL_GL_SetSwapInterval(0);
    // Without its off-screen frame a scaled window would show only a corner
    // of the picture; drawing goes on (cut off) and the log says why.
    if (scaled_ && !scaled_->create()) scaled_.reset();
    return true;
}

void SdlGLContext::destroyContext() {
    if (!context_) return;
    if (scaled_) scaled_->forget();
    SDL_GL_DeleteContext(context_);
    context_ = nullptr;
    // Every GL object died with the context.
    Texture2D::forgetAllGLNames();
    GLState::instance().invalidate();
}

bool SdlGLContext::makeCurrent() { return context_ && SDL_GL_MakeCurrent(window_, context_) == 0; }

void SdlGLContext::swapBuffers() {
    if (!context_) return;
    if (scaled_) {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window_, &w, &h);
        scaled_->present(w, h);
    }
    SDL_GL_SwapWindow(window_);
}

int SdlGLContext::width() const {
    if (scaled_) return scaled_->width();
    int w = width_, h = height_;
    if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int SdlGLContext::height() const {
    if (scaled_) return scaled_->height();
    int w = width_, h = height_;
    if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

bool SdlGLContext::recreate() {
    if (!window_) return false;
    destroyContext();
    return createContext();
}

}  // namespace stage
