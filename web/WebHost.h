#pragma once
// The game in a page: the canvas's WebGL context, frames from the browser's
// animation frames, touches and the mouse from the html5 events (several
// fingers at once), Escape as the back key, and the page's visibility as the
// app going to the background and coming back. It enters the game only
// through jni/GameEntry.h, as a phone's host does.
//
// Frames follow the real clock (as many 1/60 s steps as are due, none while
// none is), or, with fixed steps, as fast as they come, each 1/60 s of game
// time, so that a script plays exactly as on the desktop with --fast.

#include <memory>
#include <string>
#include <vector>

#include "FingerTracker.h"
#include "ScriptCommand.h"
#include "WebFrameStats.h"
#include "WebHostCalls.h"

class ScriptPlayer;

class WebHost {
public:
    WebHost();
    ~WebHost();

    // Makes the canvas's context, starts the game at the canvas's pixel
    // size and hooks the page's events; with `stats` every frame is timed
    // and the times are logged when the script ends. False, after a log line
    // and a message on the page, when there is no WebGL or the game did not
    // start.
    bool start(bool fixedSteps, bool stats, std::vector<ScriptCommand> script);
    // One animation frame.
    void tick();

    FingerTracker& fingers() { return fingers_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Canvas CSS pixels to view pixels.
    float cssToView() const { return cssToView_; }

private:
    void runFrame();

    FingerTracker fingers_;
    WebHostCalls host_;
    std::unique_ptr<ScriptPlayer> script_;
    std::unique_ptr<WebFrameStats> stats_;
    bool fixedSteps_ = false;
    bool scriptDone_ = false;
    int width_ = 0, height_ = 0;
    float cssToView_ = 1.f;
    double lastMs_ = 0;
    double pendingSeconds_ = 0;
    long long frame_ = 0;
};
