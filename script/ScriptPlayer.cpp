/*
 * Steps through the command list with `next_` as its cursor. `beforeFrame` first deals with what
 * is holding the script, a wait or a gesture, then feeds commands to `start` until one returns
 * false. Shots and states are queued in `outputsDue_` for `afterFrame`, so the two must be called
 * in turn around each drawn frame. `commands_` must not change after construction, because the
 * queue keeps pointers into it.
 */
#include "ScriptPlayer.h"

#include <cmath>

#include "FingerTracker.h"
#include "GameEntry.h"
#include "stage/base/Log.h"

namespace {

const char* kTag = "SCRIPT";
// The Android key code of the back key.
const int kKeyBack = 4;
const double kFramesPerSecond = 60.0;

// Rounds to the nearest frame: 0.2 s is 12 frames, and 0.001 s is 0, which makes a wait end at
// once.
long long framesFor(double seconds) { return std::llround(seconds * kFramesPerSecond); }

}  // namespace

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands, FingerTracker& fingers,
                           std::string shotDir, Outputs outputs)
    : commands_(std::move(commands)),
      fingers_(fingers),
      shotDir_(std::move(shotDir)),
      outputs_(std::move(outputs)) {
    // The empty case must come first, as back() needs at least one character. An empty directory
    // ends up as "./".
    if (shotDir_.empty()) shotDir_ = ".";
    if (shotDir_.back() != '/') shotDir_ += '/';
}

void ScriptPlayer::layoutToView(float x, float y, float& viewX, float& viewY) {
    GameEntry::layoutToView(x, y, viewX, viewY);
}

bool ScriptPlayer::finished() const {
    // `next_` moves past a command when it starts, not when it ends, so the wait, gesture and
    // queue must be checked too.
    return next_ >= commands_.size() && !gesture_ && waitFrames_ == 0 && outputsDue_.empty();
}

void ScriptPlayer::beforeFrame() {
    if (waitFrames_ > 0) {
        // With 12 frames set, the next 11 calls return below; the twelfth reaches 0 and runs the
        // following commands in that same frame.
        --waitFrames_;
        if (waitFrames_ > 0) return;
    }
    if (gesture_ && !continueGesture()) return;
    while (next_ < commands_.size()) {
        const ScriptCommand& c = commands_[next_++];
        if (!start(c)) return;
    }
}

bool ScriptPlayer::start(const ScriptCommand& c) {
    float vx = 0, vy = 0;
    switch (c.kind) {
        case ScriptCommand::Kind::Wait:
            waitFrames_ = framesFor(c.seconds);
            return waitFrames_ == 0;
        case ScriptCommand::Kind::Tap:
        case ScriptCommand::Kind::Drag:
            layoutToView(c.x, c.y, vx, vy);
            fingers_.down(c.finger, vx, vy);
            gesture_ = true;
            // `beforeFrame` has already advanced `next_`, so this command is one behind it.
            gestureIndex_ = next_ - 1;
            gestureFrame_ = 0;
            // 0 makes a tap lift on the next call. A drag gets at least 1, so even "0 seconds"
            // sends a move to its end point before lifting.
            gestureFrames_ = c.kind == ScriptCommand::Kind::Tap
                                 ? 0
                                 : std::max<long long>(1, framesFor(c.seconds));
            return false;
        case ScriptCommand::Kind::Down:
            layoutToView(c.x, c.y, vx, vy);
            fingers_.down(c.finger, vx, vy);
            return true;
        case ScriptCommand::Kind::Move:
            layoutToView(c.x, c.y, vx, vy);
            fingers_.move(c.finger, vx, vy);
            return true;
        case ScriptCommand::Kind::Up:
            layoutToView(c.x, c.y, vx, vy);
            fingers_.up(c.finger, vx, vy);
            return true;
        case ScriptCommand::Kind::Back:
            GameEntry::nativeKeyDown(kKeyBack);
            return true;
        case ScriptCommand::Kind::Background:
            // Held fingers are cancelled before the pause, so the game gets the cancel first.
            fingers_.cancelAll();
            GameEntry::nativeOnPause();
            return true;
        case ScriptCommand::Kind::Foreground:
            GameEntry::nativeOnResume();
            return true;
        case ScriptCommand::Kind::Host:
            STAGE_LOGD(kTag, "line %d: host callback %s(%s)", c.line, c.name.c_str(),
                       c.hasArg ? ("\"" + c.arg + "\"").c_str() : "");
            if (c.name == "ScaleMyView")
                GameEntry::ScaleMyView(c.arg);
            else if (c.name == "isAdColonyAdAvailable")
                GameEntry::isAdColonyAdAvailable();
            else if (c.name == "AdColonyVideoShown")
                GameEntry::AdColonyVideoShown();
            else if (c.name == "saveShareCallback")
                GameEntry::saveShareCallback();
            return true;
        case ScriptCommand::Kind::Shot:
        case ScriptCommand::Kind::State:
            // Taken once this frame is drawn; the lines after it wait for
            // the next frame so that they are not in the picture.
            outputsDue_.push_back(&c);
            return false;
    }
    return true;
}

// A drag from x 100 to 500 over 0.5 s has 30 frames: frame 15 gives t = 0.5 and x = 300, frame 30
// gives 500, and the call after that lifts the finger. Returning true lets the next commands run
// in the frame of the lift.
bool ScriptPlayer::continueGesture() {
    const ScriptCommand& c = commands_[gestureIndex_];
    float vx = 0, vy = 0;
    ++gestureFrame_;
    if (gestureFrame_ <= gestureFrames_) {
        double t = static_cast<double>(gestureFrame_) / static_cast<double>(gestureFrames_);
        float x = static_cast<float>(c.x + (c.x2 - c.x) * t);
        float y = static_cast<float>(c.y + (c.y2 - c.y) * t);
        layoutToView(x, y, vx, vy);
        fingers_.move(c.finger, vx, vy);
        return false;
    }
    // A tap never sets x2 and y2, so it must lift where it went down.
    if (c.kind == ScriptCommand::Kind::Tap)
        layoutToView(c.x, c.y, vx, vy);
    else
        layoutToView(c.x2, c.y2, vx, vy);
    fingers_.up(c.finger, vx, vy);
    gesture_ = false;
    return true;
}

void ScriptPlayer::afterFrame() {
    for (const ScriptCommand* c : outputsDue_) {
        if (c->kind == ScriptCommand::Kind::Shot) {
            const std::string path = shotDir_ + c->name;
            // An output function that was not set counts as a failure; calling an empty
            // std::function would throw. The script plays on either way.
            if (outputs_.shot && outputs_.shot(path)) {
                shots_.push_back(path);
                STAGE_LOGD(kTag, "line %d: shot %s", c->line, path.c_str());
            } else {
                ++failures_;
                STAGE_LOGE(kTag, "line %d: could not write the shot %s", c->line, path.c_str());
            }
        } else {
            if (outputs_.state && outputs_.state(c->name)) {
                STAGE_LOGD(kTag, "line %d: state %s", c->line, c->name.c_str());
            } else {
                ++failures_;
                STAGE_LOGE(kTag, "line %d: could not write the state %s", c->line, c->name.c_str());
            }
        }
    }
    // Until this is empty `finished` stays false, so a script ending in a shot waits for its
    // picture.
    outputsDue_.clear();
}
