/*
 * Routes host and desktop calls into the engine, with gApp as the one switch between before and
 * after the launch. nativeInit creates the GameApp on its first call. Until then the frame, touch,
 * key, pause, resume, resize and showScreen calls log a line and do nothing. After it, input goes
 * to the GLView, frames to the Director, and pause and resume to the GameApp. The host callbacks,
 * the screen lists, sharedState and layoutToView skip that check.
 */
#include "GameEntry.h"

#include "GameApp.h"
#include "GameState.h"
#include "HostCallbacks.h"
#include "ScreenDirectory.h"
#include "VYNLayout.h"
#include "VYNNavigation.h"
#include "VYNScrollingMenu.h"
#include "stage/base/Log.h"
#include "stage/base/NotificationCenter.h"
#include "stage/core/Director.h"
#include "stage/core/GLView.h"
#include "stage/core/HostSurface.h"

using stage::GLView;

namespace {

const char* kTag = "GameEntry";
// Android key codes.
const int kKeyBack = 4;
const int kKeyMenu = 82;

// The one application object; it lives as long as the process.
GameApp* gApp = nullptr;

// Input before the launch has no frame size to map it with.
bool launchedOrLog(const char* what) {
    // gApp is assigned before its run() is called, so a call made from inside the launch already
    // passes this check.
    if (gApp) return true;
    STAGE_LOGW(kTag, "%s before the game was started; ignored", what);
    return false;
}

}  // namespace

void GameEntry::nativeInit(int width, int height) {
    // The fallback size matters only on the first call: a later call logs the bad size too, but
    // then attaches with the frame size the view already holds.
    if (width <= 0 || height <= 0) {
        STAGE_LOGE(kTag, "surface of %dx%d pixels; using 320x480", width, height);
        width = 320;
        height = 480;
    }
    GLView* view = GLView::getInstance();
    if (!gApp) {
        // The frame size is set before the GameApp is built and run, so launch code can read it.
        // The design resolution is read only after run() returns, so a value set during the launch
        // is the one attached.
        view->setFrameSize(static_cast<float>(width), static_cast<float>(height));
        gApp = new GameApp();
        gApp->run();
        stage::HostSurface::attach(width, height, view->getDesignResolutionSize());
        return;
    }
    // The GL context was recreated (the app's surface came back): every GL
    // object is gone, the game's state is not.
    stage::HostSurface::contextRecreated();
    // Posted after contextRecreated, so the engine knows the old GL objects are gone before
    // observers react to the event.
    stage::NotificationCenter::getInstance()->postNotification("event_come_to_foreground", nullptr);
    // The frame keeps the size of the first surface (the game is portrait only).
    stage::HostSurface::attach(static_cast<int>(view->getFrameSize().width),
                               static_cast<int>(view->getFrameSize().height),
                               view->getDesignResolutionSize());
}

bool GameEntry::isLaunched() { return gApp != nullptr; }

void GameEntry::resizeSurface(int width, int height) {
    if (!launchedOrLog("surface size")) return;
    // Unlike nativeInit, a bad size has no fallback here, because a usable frame is already in
    // place.
    if (width <= 0 || height <= 0) {
        STAGE_LOGE(kTag, "surface of %dx%d pixels; keeping the frame as it is", width, height);
        return;
    }
    GLView* view = GLView::getInstance();
    // Set before the design size is read for attach. It is also the size nativeInit reuses if the
    // GL context is recreated later.
    view->setFrameSize(static_cast<float>(width), static_cast<float>(height));
    stage::HostSurface::attach(width, height, view->getDesignResolutionSize());
}

void GameEntry::nativeRender() {
    if (!launchedOrLog("frame")) return;
    stage::Director::getInstance()->mainLoop();
}

void GameEntry::nativeTouchesBegin(int id, float x, float y) {
    if (!launchedOrLog("touch")) return;
    // The view takes parallel arrays, so the addresses of the parameters serve as arrays of length
    // one. They are valid only until this call returns.
    GLView::getInstance()->handleTouchesBegin(1, &id, &x, &y);
}

void GameEntry::nativeTouchesMove(int count, const int* ids, const float* xs, const float* ys) {
    // An empty set or a null array is dropped without a log line; only a touch before the launch
    // is logged.
    if (!launchedOrLog("touch") || count <= 0 || !ids || !xs || !ys) return;
    GLView::getInstance()->handleTouchesMove(count, ids, xs, ys);
}

void GameEntry::nativeTouchesEnd(int id, float x, float y) {
    if (!launchedOrLog("touch")) return;
    GLView::getInstance()->handleTouchesEnd(1, &id, &x, &y);
}

void GameEntry::nativeTouchesCancel(int count, const int* ids, const float* xs, const float* ys) {
    if (!launchedOrLog("touch") || count <= 0 || !ids || !xs || !ys) return;
    GLView::getInstance()->handleTouchesCancel(count, ids, xs, ys);
}

bool GameEntry::nativeKeyDown(int keyCode) {
    // Tested before the launch check, so a key the game does not use, such as 24, returns false
    // without logging, even before the launch.
    if (keyCode != kKeyBack && keyCode != kKeyMenu) return false;
    if (!launchedOrLog("key")) return false;
    if (keyCode == kKeyBack) {
        GLView::getInstance()->handleBackKey();
    } else {
        GLView::getInstance()->handleMenuKey();
    }
    // True means the key was passed to the view, whatever the handler did with it.
    return true;
}

void GameEntry::nativeOnPause() {
    if (!launchedOrLog("pause")) return;
    gApp->applicationDidEnterBackground();
}

void GameEntry::nativeOnResume() {
    if (!launchedOrLog("resume")) return;
    gApp->applicationWillEnterForeground();
}

// This and the next three callbacks go straight on without the launch check, so they can reach
// HostCallbacks before nativeInit has run.
void GameEntry::ScaleMyView(const std::string& text) { HostCallbacks::ScaleMyView(text); }

void GameEntry::isAdColonyAdAvailable() { HostCallbacks::isAdColonyAdAvailable(); }

void GameEntry::AdColonyVideoShown() { HostCallbacks::AdColonyVideoShown(); }

void GameEntry::saveShareCallback() { HostCallbacks::saveShareCallback(); }

bool GameEntry::showScreen(const std::string& className) {
    if (!gApp) {
        STAGE_LOGW(kTag, "showScreen(\"%s\") before the game was started; ignored", className.c_str());
        return false;
    }
    const std::vector<std::string> known = ScreenDirectory::names();
    bool isKnown = false;
    std::string list;
    // The loop does not stop at a match, since it also builds the list for the error line: names A
    // and B give "A, B".
    for (const std::string& name : known) {
        if (name == className) isKnown = true;
        list += (list.empty() ? "" : ", ") + name;
    }
    if (!isKnown) {
        STAGE_LOGE(kTag, "showScreen: no screen \"%s\" (known: %s)", className.c_str(), list.c_str());
        return false;
    }
    // The scene is built before navigation is touched, so a failed build leaves the running scene
    // in place.
    stage::Scene* scene = ScreenDirectory::sceneFor(className);
    if (!scene) {
        STAGE_LOGE(kTag, "showScreen: the %s screen could not be built", className.c_str());
        return false;
    }
    VYNNavigation::presentView(scene);
    return true;
}

std::vector<std::string> GameEntry::screenNames() { return ScreenDirectory::names(); }
std::string GameEntry::screenDescription(const std::string& className) {
    return ScreenDirectory::descriptionOf(className);
}

// Returns a snapshot: the values are copied as numbers, so later changes to the globals do not
// show in it. Names and kinds are written by hand, so a new global appears only once it is added
// here.
std::vector<GameEntry::StateVariable> GameEntry::sharedState() {
    using Kind = StateVariable::Kind;
    auto one = [](const char* name, Kind kind, double value) { return StateVariable{name, kind, false, {value}}; };
    // The panel pointer is only compared with null, never followed.
    auto panel = [&](const char* name, const VYNScroll* p) { return one(name, Kind::Panel, p ? 1 : 0); };
    // The one array entry: a flag per element, so true, false, true becomes {1, 0, 1}.
    StateVariable injuries{"Injury_Complete", Kind::Flag, true, {}};
    for (bool done : Injury_Complete) injuries.values.push_back(done ? 1 : 0);
    return {
        one("sound_flag", Kind::Whole, sound_flag),
        one("Character_Selected", Kind::Whole, Character_Selected),
        injuries,
        one("Injection_Done", Kind::Whole, Injection_Done),
        one("Dust_Removed", Kind::Flag, Dust_Removed),
        one("Xray_Completed", Kind::Flag, Xray_Completed),
        one("Plucker_Tool_Completed", Kind::Flag, Plucker_Tool_Completed),
        one("Pakkad_Tool_Completed", Kind::Flag, Pakkad_Tool_Completed),
        one("Steel_Tool_Completed", Kind::Flag, Steel_Tool_Completed),
        one("Bandage_injury_done", Kind::Whole, Bandage_injury_done),
        one("bandaidSelectionCheck", Kind::Flag, bandaidSelectionCheck),
        one("Bandaid_Color_Tag", Kind::Whole, Bandaid_Color_Tag),
        one("Xray_Vocal", Kind::Whole, Xray_Vocal),
        one("ScalePixels", Kind::Real, ScalePixels),
        one("getposX", Kind::Real, getposX),
        one("getposY", Kind::Real, getposY),
        panel("Brush_Button_Panel_Menu", Brush_Button_Panel_Menu),
        panel("Paint1_Button_Panel_Menu", Paint1_Button_Panel_Menu),
        panel("Paint2_Button_Panel_Menu", Paint2_Button_Panel_Menu),
        panel("Buttons_Button_Panel_Menu", Buttons_Button_Panel_Menu),
        panel("Stickers_Button_Panel_Menu", Stickers_Button_Panel_Menu),
    };
}

void GameEntry::layoutToView(float layoutX, float layoutY, float& viewX, float& viewY) {
    // Two steps: layout units to a design point, then design point to frame pixels. The result
    // follows the current frame, so work it out again after a resize.
    const stage::Point frame = stage::GLView::getInstance()->designToFrame(VYNLayout().point(layoutX, layoutY));
    viewX = frame.x;
    viewY = frame.y;
}
