#include "GameWindow.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>

#include "stage/base/Log.h"
#include "stage/render/GLContext.h"

namespace {

const char* kTag = "clinic";
const char* kTitle = "Clinic";

// With no display SDL falls back to drivers that show nothing; unless they
// were asked for, that is no window at all.
bool showsNothing() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || SDL_getenv("SDL_VIDEODRIVER")) return false;
    if (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0) return false;
    STAGE_LOGE(kTag, "no display: SDL could only start its \"%s\" video driver", driver);
    return true;
}

// Without DISPLAY and WAYLAND_DISPLAY there is nothing to open a window on;
// SDL would still probe its Wayland driver, and libwayland would print its
// own complaint about XDG_RUNTIME_DIR before our line. With only DISPLAY, X11
// is asked for directly for the same reason. SDL_VIDEODRIVER, when set, wins.
bool noDisplay() {
    if (SDL_getenv("SDL_VIDEODRIVER")) return false;
    const char* x11 = SDL_getenv("DISPLAY");
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    const bool hasX11 = x11 && *x11, hasWayland = wayland && *wayland;
    if (!hasX11 && !hasWayland) {
        STAGE_LOGE(kTag, "no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
        return true;
    }
    if (!hasWayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    return false;
}

// Shrinks width × height, keeping its shape, until it fits the primary
// screen's usable area with room for the title bar; leaves it as it is when
// it fits already or the screen cannot be asked.
void fitToScreen(int& width, int& height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        const double scale = std::min({1.0, usable.w * 0.95 / width, usable.h * 0.9 / height});
        if (scale < 1.0) {
            width = std::max(1, static_cast<int>(width * scale));
            height = std::max(1, static_cast<int>(height * scale));
        }
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace

bool GameWindow::defaultFrameSize(int& width, int& height) {
    if (noDisplay()) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        STAGE_LOGE(kTag, "no display: %s", SDL_GetError());
        return false;
    }
    if (showsNothing()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    // The game's own 2:3 shape, so the no-border fit cuts nothing off.
    height = 720;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && usable.w > 0) {
        height = std::min(height, std::max(240, usable.h * 9 / 10));
        height = std::min(height, std::max(240, usable.w * 95 / 100 * 3 / 2));
    }
    width = height * 2 / 3;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

std::unique_ptr<GameWindow> GameWindow::open(int width, int height) {
    // Touch and mouse stay apart: a finger is not also a mouse, the mouse is
    // not also a finger (each is mapped to touches on its own).
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (noDisplay()) return nullptr;
    int shownWidth = width, shownHeight = height;
    fitToScreen(shownWidth, shownHeight);
    if (shownWidth != width || shownHeight != height)
        STAGE_LOGI(kTag, "the %dx%d frame does not fit the screen: shown scaled down to %dx%d (it still renders at %dx%d)",
                   width, height, shownWidth, shownHeight, width, height);
    std::unique_ptr<GameWindow> w(new GameWindow());
    w->context_ = stage::GLContext::createWindow(kTitle, width, height, shownWidth, shownHeight);
    if (w->context_ && showsNothing()) w->context_.reset();
    if (!w->context_) {
        STAGE_LOGE(kTag, "cannot open a %dx%d window (is there a display? try --headless)", width, height);
        return nullptr;
    }
    return w;
}

GameWindow::~GameWindow() = default;

void GameWindow::swapBuffers() {
    if (titleUntilMs_ != 0 && SDL_GetTicks64() >= titleUntilMs_) {
        titleUntilMs_ = 0;
        if (SDL_Window* window = SDL_GL_GetCurrentWindow()) SDL_SetWindowTitle(window, kTitle);
    }
    context_->swapBuffers();
}

void GameWindow::showInTitle(const std::string& text, double seconds) {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    if (!window) return;
    SDL_SetWindowTitle(window, (std::string(kTitle) + ": " + text).c_str());
    titleUntilMs_ = SDL_GetTicks64() + static_cast<uint64_t>(seconds * 1000.0);
}

int GameWindow::width() const { return context_->width(); }

int GameWindow::height() const { return context_->height(); }

unsigned GameWindow::screenFramebuffer() const { return context_->screenFramebuffer(); }
