#include "ScreenDirectory.h"

#include "HelloWorld.h"
#include "LevelScreen.h"
#include "PatientDemo.h"
#include "Phase1.h"
#include "SplashActivity.h"
#include "ToolkitDemo.h"

namespace {

struct Entry {
    const char* name;
    stage::Scene* (*scene)();
};

// In the order the game reaches them; the toolkit demo last.
const Entry kScreens[] = {
    {"SplashActivity", &SplashActivity::scene},
    {"HelloWorld", &HelloWorld::scene},
    {"LevelScreen", &LevelScreen::scene},
    {"Phase1", &Phase1::scene},
    {"ToolkitDemo", &ToolkitDemo::scene},
    {"PatientDemo", &PatientDemo::scene},
};

}  // namespace

stage::Scene* ScreenDirectory::sceneFor(const std::string& className) {
    for (const Entry& e : kScreens) {
        if (className == e.name) return e.scene();
    }
    return nullptr;
}

std::vector<std::string> ScreenDirectory::names() {
    std::vector<std::string> out;
    for (const Entry& e : kScreens) out.push_back(e.name);
    return out;
}
