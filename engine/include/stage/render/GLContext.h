#pragma once
// Where GL draws: a window on the desktop or a headless surface for tests and
// screenshots. Both give an OpenGL ES 2.0 context through SDL2; the code
// above keeps to the GLES 2.0 API and GLSL ES 1.00 even when Mesa hands out a
// newer context.

#include <memory>
#include <string>

namespace stage {

class GLContext {
public:
    virtual ~GLContext() = default;

    // A window of width × height pixels with a GLES2 context, current on
    // return. Given a smaller shownWidth × shownHeight, the window is that
    // size instead: the frame is still width × height (drawn off-screen, see
    // screenFramebuffer) and each swap shows it scaled down to the window.
    static std::unique_ptr<GLContext> createWindow(const std::string& title, int width, int height,
                                                   int shownWidth = 0, int shownHeight = 0);
    // An off-screen surface of width × height pixels (SDL's offscreen video
    // driver when no video driver is running yet), current on return.
    static std::unique_ptr<GLContext> createHeadless(int width, int height);

    virtual bool isValid() const = 0;
    virtual bool makeCurrent() = 0;
    virtual void swapBuffers() = 0;
    // Frame size in pixels (the drawable's, unless the window is scaled).
    virtual int width() const = 0;
    virtual int height() const = 0;
    // The frame buffer that stands for the screen (0 for SDL surfaces, the
    // off-screen frame of a scaled window); the renderer must draw into it.
    virtual unsigned screenFramebuffer() const { return 0; }

    // Drops the GL context and makes a new one on the same surface (what a
    // phone does when the app's surface is recreated). Every GL object of the
    // old context is gone; the renderer must be told (reloadAfterContextLoss).
    virtual bool recreate() = 0;
};

}  // namespace stage
