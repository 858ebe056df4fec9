#include "WebFrameStats.h"

#include <GLES2/gl2.h>
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

#include "stage/core/Director.h"
#include "stage/scene/Scene.h"
#include "stage/scene/TransitionScene.h"

namespace {

// The frames after a change that still belong to it (uploads, first draws).
const int kChangeTail = 3;

std::string className(const stage::Node* node) {
    int status = 0;
    char* plain = abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && plain) ? plain : typeid(*node).name();
    std::free(plain);
    return name;
}

// A screen's scene holds the screen as its first child; a transition is
// named by the scene it brings in.
std::string sceneName(const stage::Scene* scene, bool& transition) {
    transition = false;
    if (!scene) return "(none)";
    if (scene->isTransition()) {
        transition = true;
        bool inner = false;
        return sceneName(static_cast<const stage::TransitionScene*>(scene)->getInScene(), inner);
    }
    if (scene->getChildrenCount() > 0) return className(scene->getChildren().front());
    return className(scene);
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t rank = static_cast<size_t>(p * static_cast<double>(v.size()) + 0.999999);
    return v[std::min(v.size(), std::max<size_t>(1, rank)) - 1];
}

}  // namespace

void WebFrameStats::beginFrame() { startMs_ = emscripten_get_now(); }

void WebFrameStats::endFrame() {
    // WebGL's finish does not wait for the GPU process; reading one pixel
    // back does, so the time includes drawing the frame, as the desktop's
    // (which waits for Mesa) does.
    uint8_t pixel[4];
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    const double ms = emscripten_get_now() - startMs_;
    stage::Director* director = stage::Director::getInstance();
    bool transition = false;
    const std::string scene = sceneName(director->getRunningScene(), transition);
    const bool leaving = director->getNextScene() != nullptr;
    if (!inChange_ && (transition || leaving || scene != lastScene_)) {
        inChange_ = true;
        changeFrom_ = lastScene_.empty() ? "(start)" : lastScene_;
        changeWorst_ = 0;
        quietFrames_ = 0;
    }
    if (inChange_) {
        changeWorst_ = std::max(changeWorst_, ms);
        quietFrames_ = (transition || leaving) ? 0 : quietFrames_ + 1;
        if (quietFrames_ > kChangeTail) {
            changes_.push_back({changeFrom_ + " -> " + scene, changeWorst_});
            inChange_ = false;
        }
    } else {
        steady_[scene].push_back(ms);
    }
    if (!transition) lastScene_ = scene;
}

std::vector<std::string> WebFrameStats::report() const {
    std::vector<std::string> lines;
    char line[256];
    for (const auto& kv : steady_) {
        const std::vector<double>& v = kv.second;
        std::snprintf(line, sizeof line, "web stats: steady %s: %zu frames, frame median %.3f ms, p95 %.3f ms, max %.3f ms",
                      kv.first.c_str(), v.size(), percentile(v, 0.5), percentile(v, 0.95), percentile(v, 1.0));
        lines.push_back(line);
    }
    for (const auto& c : changes_) {
        std::snprintf(line, sizeof line, "web stats: scene change %s: worst frame %.2f ms", c.first.c_str(), c.second);
        lines.push_back(line);
    }
    return lines;
}
