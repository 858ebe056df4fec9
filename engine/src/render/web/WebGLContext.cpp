// In the browser the page's canvas is the only surface: its host makes the
// WebGL context current before the game starts, as a phone's host does, so
// the engine never makes a window or a headless context of its own.
#include "stage/base/Log.h"
#include "stage/render/GLContext.h"

namespace stage {

std::unique_ptr<GLContext> GLContext::createWindow(const std::string& title, int width, int height, int, int) {
    STAGE_LOGE("GLCONTEXT", "no window \"%s\" of %dx%d in the browser: the page's canvas is the surface",
               title.c_str(), width, height);
    return nullptr;
}

std::unique_ptr<GLContext> GLContext::createHeadless(int width, int height) {
    STAGE_LOGE("GLCONTEXT", "no headless %dx%d context in the browser: the page makes the canvas's context",
               width, height);
    return nullptr;
}

}  // namespace stage
