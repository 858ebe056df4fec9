#pragma once
// GLContext on an SDL2 window: visible for the desktop program, hidden on
// SDL's offscreen video driver for headless runs.

#include <SDL2/SDL.h>

#include <memory>

#include "render/ScaledWindowFrame.h"
#include "stage/render/GLContext.h"

namespace stage {

class SdlGLContext : public GLContext {
public:
    // shownWidth × shownHeight: the window's size when smaller than the frame (0: the frame's).
    SdlGLContext(const std::string& title, int width, int height, bool headless, int shownWidth = 0,
                 int shownHeight = 0);
    ~SdlGLContext() override;

    bool isValid() const override { return context_ != nullptr; }
    bool makeCurrent() override;
    void swapBuffers() override;
    int width() const override;
    int height() const override;
    unsigned screenFramebuffer() const override { return scaled_ ? scaled_->framebuffer() : 0; }
    bool recreate() override;

private:
    bool createContext();
    void destroyContext();

    bool videoInit_ = false;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    int width_ = 0, height_ = 0;
    std::unique_ptr<ScaledWindowFrame> scaled_;  // only when the window is shown smaller than the frame
};

}  // namespace stage
