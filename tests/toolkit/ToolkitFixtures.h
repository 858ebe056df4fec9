#pragma once
// Shared helpers of the toolkit tests: pictures written on the fly into the
// harness's scratch folder (found by bare file name), and a scene to hang
// nodes on.

#include <cstdint>
#include <functional>
#include <string>

#include "stage/platform/FileUtils.h"
#include "stage/render/Image.h"
#include "stage/scene/Scene.h"
#include "stage_test/Harness.h"

namespace toolkit_test {

struct Rgba {
    uint8_t r, g, b, a;
};

// Writes a w × h PNG named `name` into `dir`; `colour(x, y)` gives each
// pixel (y from the top row).
inline void writePicture(const std::string& dir, const std::string& name, int w, int h,
                         const std::function<Rgba(int, int)>& colour) {
    std::string pixels(static_cast<size_t>(w) * h * 4, '\0');
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Rgba c = colour(x, y);
            size_t i = (static_cast<size_t>(y) * w + x) * 4;
            pixels[i] = static_cast<char>(c.r);
            pixels[i + 1] = static_cast<char>(c.g);
            pixels[i + 2] = static_cast<char>(c.b);
            pixels[i + 3] = static_cast<char>(c.a);
        }
    stage::Image image;
    image.initWithRawData(reinterpret_cast<const uint8_t*>(pixels.data()), w, h);
    image.saveToFile(dir + "/" + name);
}

inline void writeSolid(const std::string& dir, const std::string& name, int w, int h, Rgba c) {
    writePicture(dir, name, w, h, [c](int, int) { return c; });
}

// A harness whose scratch folder is searched for pictures, with a running
// empty scene.
class ToolkitScene {
public:
    explicit ToolkitScene(float frameW = 320.f, float frameH = 480.f) : harness(frameW, frameH) {
        stage::FileUtils::getInstance()->addSearchPath(harness.writableDir() + "/");
        scene = stage::Scene::create();
        harness.runScene(scene);
    }
    stage::testing::Harness harness;
    stage::Scene* scene = nullptr;
};

}  // namespace toolkit_test
