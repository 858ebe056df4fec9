#pragma once
// The game's entry points, as plain C++ functions. The JNI exports of the
// host's renderer and callback classes (TarselRenderer.cpp, AndroidJNI.cpp)
// only convert their Java arguments and call these; the desktop program,
// which has no JVM, calls these directly. Everything runs on the engine's one
// thread: call them from the thread that drives the frames.
//
// Touch coordinates are view pixels with the origin at the top left, as a
// phone's touch events give them.

#include <string>
#include <vector>

class GameEntry {
public:
    // The rendering surface exists (width × height pixels). The first call in
    // a process sets the view's frame size, creates the one GameApp and runs
    // its launch hook; when no GL context is current (no surface, as in a test
    // or a headless desktop run) the engine makes its own headless one. Every
    // later call means the GL context was recreated: it only restores GL
    // state and posts "event_come_to_foreground".
    static void nativeInit(int width, int height);
    // True once nativeInit has launched the game.
    static bool isLaunched();

    // One frame: the director advances by its frame interval and draws into
    // the current GL context. Swapping the buffers of a window is the
    // caller's (a phone's host does it after each frame).
    static void nativeRender();

    static void nativeTouchesBegin(int id, float x, float y);
    static void nativeTouchesMove(int count, const int* ids, const float* xs, const float* ys);
    static void nativeTouchesEnd(int id, float x, float y);
    static void nativeTouchesCancel(int count, const int* ids, const float* xs, const float* ys);
    // Android key code; 4 is the back key. Returns whether the game took it.
    static bool nativeKeyDown(int keyCode);

    // The app goes to the background / comes back (GameApp's hooks).
    static void nativeOnPause();
    static void nativeOnResume();

    // The host's callbacks. `text` is the view-scale value as the host sent
    // it (UTF-8; only leading ASCII digits count).
    static void ScaleMyView(const std::string& text);
    static void isAdColonyAdAvailable();
    static void AdColonyVideoShown();
    static void saveShareCallback();

    // Developer entry points: the desktop program's, never called by the
    // phone's host. After the launch, showScreen replaces the running scene
    // with a new scene of the screen class `className` (one of screenNames,
    // e.g. "ToolkitDemo"), as the screens themselves change scenes, and
    // returns true; the new screen is running from the next frame. An
    // unknown name, or a call before the launch, logs one line and returns
    // false. screenNames needs no launch.
    static bool showScreen(const std::string& className);
    // The surface is now width × height pixels (a desktop window resized):
    // the view's frame and the renderer take the new size, and the design
    // resolution keeps its fit policy over it, so the game covers the whole
    // surface and touches land where they are seen. Before the launch, or
    // for an empty size, it logs one line and does nothing.
    static void resizeSurface(int width, int height);
    static std::vector<std::string> screenNames();
    // What a screen of screenNames is, in a few words ("main menu").
    static std::string screenDescription(const std::string& className);

    // One shared game-state variable as the desktop program's state file
    // shows it: its name, and its value as numbers (one, or an array's
    // elements) of the kind that says how to show them.
    struct StateVariable {
        enum class Kind {
            Whole,  // an int
            Real,   // a float
            Flag,   // a bool: 0 or 1
            Panel,  // a drawing-board panel: 1 when set, 0 when not
        };
        std::string name;
        Kind kind;
        bool isArray;
        std::vector<double> values;
    };
    // Every shared game-state variable, in the order the game declares them.
    static std::vector<StateVariable> sharedState();
    // The view pixel (as touches arrive) of a point in layout units (768 ×
    // 1024, the units the screens are laid out in and scripts touch at).
    static void layoutToView(float layoutX, float layoutY, float& viewX, float& viewY);
};
