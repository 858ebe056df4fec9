#include "core/GLContextProbe.h"

#include <EGL/egl.h>
#include <SDL2/SDL.h>

namespace stage {

// A host's context is current through EGL (phones, Mesa) or through SDL
// (a desktop window made by SDL, possibly on GLX).
bool GLContextProbe::hostContextCurrent() {
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GL_GetCurrentContext()) return true;
    return eglGetCurrentContext() != EGL_NO_CONTEXT;
}

}  // namespace stage
