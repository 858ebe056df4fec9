#include "stage/core/HostSurface.h"

#include <memory>

#include "core/GLContextProbe.h"
#include "stage/base/Log.h"
#include "stage/core/Director.h"
#include "stage/render/GLContext.h"
#include "stage/render/GLStateWarmup.h"
#include "stage/render/Renderer.h"

namespace stage {
namespace {

const char* kTag = "SURFACE";

struct SurfaceState {
    std::unique_ptr<GLContext> headless;  // only when we made the context
    std::unique_ptr<Renderer> renderer;
};

// Never destroyed: tearing GL down during the process's static destruction
// would call into drivers that may already be gone.
SurfaceState& state() {
    static SurfaceState* s = new SurfaceState;
    return *s;
}

}  // namespace

void HostSurface::attach(int width, int height, const Size& designSize) {
    SurfaceState& s = state();
    if (width <= 0 || height <= 0) {
        STAGE_LOGE(kTag, "surface of %dx%d pixels; nothing will be drawn", width, height);
        return;
    }
    bool made = false;
    if (!s.renderer) {
        if (!GLContextProbe::hostContextCurrent()) {
            STAGE_LOGI(kTag, "no GL context is current; making a headless %dx%d one", width, height);
            s.headless = GLContext::createHeadless(width, height);
            if (!s.headless) {
                STAGE_LOGE(kTag, "no GL context could be made; the game runs without drawing");
                return;
            }
        }
        s.renderer = std::make_unique<Renderer>();
        made = true;
    }
    s.renderer->setFrameSize(width, height);
    s.renderer->setDesignSize(designSize.width, designSize.height);
    // The first frame compiles what it draws itself; the rest of the GL
    // states are drawn behind it (Director::drawScene), before any fade.
    if (made) GLStateWarmup::defer();
    Director::getInstance()->setRenderer(s.renderer.get());
}

void HostSurface::contextRecreated() {
    SurfaceState& s = state();
    if (!s.renderer) {
        STAGE_LOGW(kTag, "GL context recreated before any renderer existed");
        return;
    }
    // A host cannot have recreated the context we made ourselves: do it now,
    // so that the old objects really go with the old context instead of
    // piling up, forgotten, in one that lives on.
    if (s.headless && !s.headless->recreate()) {
        STAGE_LOGE(kTag, "the headless GL context could not be made again; nothing will be drawn");
    }
    s.renderer->reloadAfterContextLoss();
    GLStateWarmup::forgetContext();
    GLStateWarmup::run(*s.renderer);
}

bool HostSurface::isHeadless() { return state().headless != nullptr; }

Renderer* HostSurface::renderer() { return state().renderer.get(); }

void HostSurface::detach() {
    SurfaceState& s = state();
    if (Director::getInstance()->getRenderer() == s.renderer.get()) {
        Director::getInstance()->setRenderer(nullptr);
    }
    s.renderer.reset();
    s.headless.reset();
}

}  // namespace stage
