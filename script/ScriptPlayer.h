#pragma once
// Plays a checked script against the running game, one frame at a time.
// Before each frame `beforeFrame` runs the commands that are due: `wait`
// holds the script for that many frames of 1/60 s, `tap` lifts its finger on
// the next frame, `drag` moves once per frame and lifts after its last move;
// everything else takes no time. `shot` and `state` lines are carried out by
// `afterFrame`, once the frame in which they came due has been drawn; the
// lines after them run from the next frame on, so a shot or state shows what
// the lines before it did and nothing of the lines after it.
//
// Script coordinates are layout units (768 × 1024, origin bottom left); they
// become design points of the game's window and then view pixels through the
// GL view, so the input takes the path a real touch takes.

#include <functional>
#include <string>
#include <vector>

#include "ScriptCommand.h"

class FingerTracker;

class ScriptPlayer {
public:
    struct Outputs {
        // Writes a PNG of the frame just drawn; false when that failed.
        std::function<bool(const std::string& path)> shot;
        // Writes the state JSON; false when that failed.
        std::function<bool(const std::string& path)> state;
    };

    ScriptPlayer(std::vector<ScriptCommand> commands, FingerTracker& fingers, std::string shotDir,
                 Outputs outputs);

    void beforeFrame();
    void afterFrame();
    // Every command has run (and its shot or state is written).
    bool finished() const;
    // Shots and states that could not be written.
    int failures() const { return failures_; }
    // Shot files written, in order.
    const std::vector<std::string>& shotsWritten() const { return shots_; }

    // Layout units to view pixels (origin top left), through the GL view.
    static void layoutToView(float x, float y, float& viewX, float& viewY);

private:
    // Runs one command; false when the script must wait for the next frame.
    bool start(const ScriptCommand& c);
    // Continues the drag or tap in progress; false while it goes on.
    bool continueGesture();

    std::vector<ScriptCommand> commands_;
    FingerTracker& fingers_;
    std::string shotDir_;
    Outputs outputs_;

    size_t next_ = 0;
    long long waitFrames_ = 0;
    // The tap or drag in progress (index into commands_), and its frame.
    bool gesture_ = false;
    size_t gestureIndex_ = 0;
    long long gestureFrame_ = 0;
    long long gestureFrames_ = 0;
    std::vector<const ScriptCommand*> outputsDue_;
    std::vector<std::string> shots_;
    int failures_ = 0;
};
