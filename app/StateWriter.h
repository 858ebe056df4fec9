#pragma once
// The game's state as one JSON object, for scripts and tests:
//   "screen"       the class name of the running screen's layer
//                  ("SplashActivity", "LevelScreen", "Phase1", ...)
//   every shared game-state variable under its own name (arrays as arrays,
//                  the drawing board's panel pointers as true when set or
//                  null)
//   "userDefaults" the three persisted keys.

#include <string>

class StateWriter {
public:
    // The running scene's first layer child, by its C++ class name (demangled
    // RTTI, so no screen has to name itself). During a scene transition the
    // incoming scene's layer is named. "" when no scene runs.
    static std::string runningScreenName();
    static std::string toJsonText();
    // Written crash-safely; false (with a log line) when it failed.
    static bool write(const std::string& path);
};
