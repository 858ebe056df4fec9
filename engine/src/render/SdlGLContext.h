#pragma once
// GLContext on an SDL2 window: visible for the desktop program, hidden on
// SDL's offscreen video driver for headless runs.

#include <SDL2/SDL.h>

#include "stage/render/GLContext.h"

namespace stage {

class SdlGLContext : public GLContext {
public:
    SdlGLContext(const std::string& title, int width, int height, bool headless);
    ~SdlGLContext() override;

    bool isValid() const override { return context_ != nullptr; }
    bool makeCurrent() override;
    void swapBuffers() override;
    int width() const override;
    int height() const override;
    bool recreate() override;

private:
    bool createContext();
    void destroyContext();

    bool videoInit_ = false;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    int width_ = 0, height_ = 0;
};

}  // namespace stage
