#pragma once
// Runs the game's frames: each frame the host stand-in delivers its due
// callbacks, the script plays what is due, the game advances one fixed 1/60 s
// step and draws, and the script's shots are read back before the frame is
// shown. With `fast` frames follow one another as fast as they can (the run
// is the same every time); otherwise the real clock decides how many frames
// are due (after a stall at most five at once, the rest dropped).
// Optionally a named screen replaces the first one after the first frame.

#include <string>

class FingerTracker;
class FrameStats;
class GameWindow;
class HostStandIn;
class InputMapper;
class ScriptPlayer;

class FrameLoop {
public:
    struct Limits {
        long long maxFrames = -1;         // -1: no limit
        bool stopWhenScriptEnds = false;  // headless runs with a script
        bool fast = false;
    };

    // `window`, `input` and `script` may be null (headless, no script);
    // `stats` is null unless a report was asked for, and then no frame is
    // measured (nor memory sampled) for it.
    FrameLoop(Limits limits, GameWindow* window, InputMapper* input, ScriptPlayer* script,
              HostStandIn& host, FrameStats* stats);

    // Frames run until a limit is reached, the window is closed or a stop is
    // requested. Returns the number of frames run.
    long long run();

    // After the first frame (before the second's input), the game shows a
    // new screen of class `name` (GameEntry::showScreen). When it cannot,
    // the loop stops there and screenFailed() is true.
    void showScreenAfterFirstFrame(const std::string& name) { screen_ = name; }
    bool screenFailed() const { return screenFailed_; }

    // Safe from a signal handler: the loop ends after the frame in progress.
    static void requestStop();

private:
    void runFrame();
    bool pollWindow();
    // A resized window: the game's frame takes the window's new size.
    void followWindowSize();
    bool limitReached() const;

    Limits limits_;
    GameWindow* window_;
    InputMapper* input_;
    ScriptPlayer* script_;
    HostStandIn& host_;
    FrameStats* stats_;
    long long frame_ = 0;
    const void* lastScene_ = nullptr;  // the scene running after the last frame
    std::string screen_;
    bool screenFailed_ = false;
};
