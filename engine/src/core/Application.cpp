/*
 * Keeps the one live application reachable through a global pointer, and turns the result of its
 * launch hook into an exit code, 0 for success.
 */
#include "stage/core/Application.h"

#include "stage/base/Check.h"

namespace stage {
namespace {
Application* gApplication = nullptr;
}

Application::Application() {
    STAGE_CHECK(gApplication == nullptr, "only one application may exist");
    gApplication = this;
}

Application::~Application() {
    if (gApplication == this) gApplication = nullptr;
}

Application* Application::getInstance() { return gApplication; }

int Application::run() { return applicationDidFinishLaunching() ? 0 : 1; }

}  // namespace stage
