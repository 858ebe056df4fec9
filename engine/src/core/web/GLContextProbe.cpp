#include "core/GLContextProbe.h"

#include <emscripten/html5.h>

namespace stage {

// The page's WebGL context, made current by the web host.
bool GLContextProbe::hostContextCurrent() { return emscripten_webgl_get_current_context() != 0; }

}  // namespace stage
