#include "ScreenRoutes.h"

#include "Design.h"
#include "DressupView.h"
#include "GameState.h"
#include "HelloWorld.h"
#include "LevelScreen.h"
#include "PatientDemo.h"
#include "Phase1.h"
#include "Phase2.h"
#include "ScreenPictures.h"
#include "ScreenSounds.h"
#include "SplashActivity.h"
#include "ToolkitDemo.h"
#include "VYNRoutes.h"
#include "stage/audio/AudioEngine.h"
#include "stage/base/Log.h"
#include "stage/render/TextureCache.h"
#include "stage/render/TextureResidency.h"

namespace {

const char* kTag = "ScreenRoutes";

struct Screen {
    const char* name;
    stage::Scene* (*scene)();
    const char* description;  // what the screen is, in a few words (clinic --help lists it)
};

// Every screen that stands alone (its scene needs no arguments), in the order
// the game reaches them; the demo screens, which nothing leads to, last. A
// new room adds its line.
const Screen kScreens[] = {
    {"SplashActivity", &SplashActivity::scene, "splash screen"},
    {"HelloWorld", &HelloWorld::scene, "main menu"},
    {"LevelScreen", &LevelScreen::scene, "patient selection"},
    {"Phase1", &Phase1::scene, "diagnosis room"},
    {"Phase2", &Phase2::scene, "fracture room"},
    {"DressupView", &DressupView::scene, "dress-up room"},
    {"Design", &Design::scene, "drawing board"},
    {"ToolkitDemo", &ToolkitDemo::scene, "the toolkit's demo screen"},
    {"PatientDemo", &PatientDemo::scene, "every patient, variant and face, a tap each"},
};

// The screens by their place on the road.
const char* const kSplash = "SplashActivity";
const char* const kMainMenu = "HelloWorld";
const char* const kPatientSelection = "LevelScreen";
const char* const kDiagnosisRoom = "Phase1";
const char* const kFractureRoom = "Phase2";
const char* const kDressUpRoom = "DressupView";
const char* const kDrawingBoard = "Design";

// Which screen the next step leads to from each screen that has one.
struct Step {
    const char* from;
    const char* next;
};
const Step kRoad[] = {
    {kSplash, kMainMenu},
    {kMainMenu, kPatientSelection},
    {kPatientSelection, kDiagnosisRoom},
    {kDiagnosisRoom, kFractureRoom},
    {kFractureRoom, kDressUpRoom},
    {kDressUpRoom, kDrawingBoard},
    {kDrawingBoard, kPatientSelection},
};

// The scene of `name`; a screen not in the table yet gives patient selection.
stage::Scene* sceneOrPatientSelection(const char* name) {
    if (stage::Scene* scene = ScreenRoutes::sceneNamed(name)) return scene;
    STAGE_LOGW(kTag, "no screen %s yet; going to %s", name, kPatientSelection);
    return ScreenRoutes::sceneNamed(kPatientSelection);
}

stage::Scene* nextSceneOf(const char* from) { return sceneOrPatientSelection(ScreenRoutes::nextOf(from).c_str()); }

// While `current` runs: what it shows later first, then the next screen's
// pictures, each with the chosen patient's. Pictures already cached are
// skipped; warmed ones not listed any more are let go. The sounds it plays
// later and the next screen's first ones decode in the background too.
void warmWhile(const std::string& current, const std::string& next) {
    std::vector<std::string> names = ScreenPictures::later(current);
    for (const std::string& screen : {current, next}) {
        if (screen != current) {
            const std::vector<std::string>& first = ScreenPictures::of(screen);
            names.insert(names.end(), first.begin(), first.end());
        }
        const std::vector<std::string> patient =
            ScreenPictures::ofPatient(screen, Character_Selected, screen == current);
        names.insert(names.end(), patient.begin(), patient.end());
    }
    stage::TextureResidency::getInstance()->warmImages(names);

    // Sounds: the current screen's first ones (played by now or about to
    // be) and the next screen's ahead of the rest, so that the budget keeps
    // them for its build.
    std::vector<std::string> sounds = ScreenSounds::atStart(current);
    for (const std::vector<std::string>* list : {&ScreenSounds::atStart(next), &ScreenSounds::later(current)})
        sounds.insert(sounds.end(), list->begin(), list->end());
    stage::AudioEngine::getInstance()->warmEffects(sounds);
}

}  // namespace

void ScreenRoutes::install() {
    VYNRoutes::mainMenu = &ScreenRoutes::mainMenu;
    VYNRoutes::patientSelection = &ScreenRoutes::patientSelection;
    VYNRoutes::diagnosisRoom = &ScreenRoutes::diagnosisRoom;
    VYNRoutes::afterDiagnosisRoom = &ScreenRoutes::afterDiagnosisRoom;
    VYNRoutes::afterFractureRoom = &ScreenRoutes::afterFractureRoom;
    VYNRoutes::afterDressUpRoom = &ScreenRoutes::afterDressUpRoom;
    VYNRoutes::patientChosen = &ScreenRoutes::patientChosen;
}

stage::Scene* ScreenRoutes::splash() { return sceneOrPatientSelection(kSplash); }
stage::Scene* ScreenRoutes::mainMenu() { return sceneOrPatientSelection(kMainMenu); }
stage::Scene* ScreenRoutes::patientSelection() { return sceneOrPatientSelection(kPatientSelection); }
stage::Scene* ScreenRoutes::diagnosisRoom() { return sceneOrPatientSelection(kDiagnosisRoom); }
stage::Scene* ScreenRoutes::drawingBoard() { return sceneOrPatientSelection(kDrawingBoard); }

stage::Scene* ScreenRoutes::afterDiagnosisRoom() { return nextSceneOf(kDiagnosisRoom); }
stage::Scene* ScreenRoutes::afterFractureRoom() { return nextSceneOf(kFractureRoom); }
stage::Scene* ScreenRoutes::afterDressUpRoom() { return nextSceneOf(kDressUpRoom); }
stage::Scene* ScreenRoutes::afterDrawingBoard() { return nextSceneOf(kDrawingBoard); }

std::string ScreenRoutes::nextOf(const std::string& className) {
    for (const Step& step : kRoad) {
        if (className == step.from) return step.next;
    }
    return std::string();
}

stage::Scene* ScreenRoutes::sceneNamed(const std::string& className) {
    install();  // a screen built by name leaves by the routes too
    for (const Screen& screen : kScreens) {
        if (className != screen.name) continue;
        stage::Scene* scene = screen.scene();
        warmWhile(className, nextOf(className));
        return scene;
    }
    return nullptr;
}

void ScreenRoutes::patientChosen() { warmWhile(kPatientSelection, kDiagnosisRoom); }

std::vector<std::string> ScreenRoutes::screenNames() {
    std::vector<std::string> names;
    for (const Screen& screen : kScreens) names.push_back(screen.name);
    return names;
}

std::string ScreenRoutes::descriptionOf(const std::string& className) {
    for (const Screen& screen : kScreens) {
        if (className == screen.name) return screen.description ? screen.description : "";
    }
    return "";
}
