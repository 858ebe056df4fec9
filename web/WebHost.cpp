/*
 * Runs the game from the browser's event loop. `start` makes the WebGL context, starts the game
 * and registers the callbacks with the WebHost itself as their data, so the object has to outlive
 * them. Touch and mouse callbacks scale positions to view pixels and feed one FingerTracker, which
 * a script player is given as well. Each animation frame calls `tick`, which works out how many
 * game frames to run and hands them to `runFrame`.
 */
#include "WebHost.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cmath>

#include "GameEntry.h"
#include "ScriptPlayer.h"
#include "stage/base/Log.h"
#include "stage/core/HostSurface.h"
#include "stage/render/Renderer.h"

namespace {

const char* kTag = "web";
const char* kCanvas = "#canvas";
// The Android key code of the back key.
const int kKeyBack = 4;
const double kFrameSeconds = 1.0 / 60.0;
// After a stall (a hidden tab, a debugger) the game does not race to catch up.
const int kMostFramesPerTick = 4;
// With fixed steps, frames follow one another within an animation frame for
// this long (as the desktop's --fast runs them back to back), then the page
// gets its turn: events, decodes ahead, the compositor.
const double kFixedTickBudgetMs = 12.0;

// The `typeof` test lets the program run in a page that defines no ClinicPage; the call then does
// nothing.
EM_JS(void, clinic_page_failed, (const char* message), {
    if (typeof ClinicPage !== 'undefined') ClinicPage.fail(UTF8ToString(message));
});
EM_JS(void, clinic_page_first_frame, (), {
    if (typeof ClinicPage !== 'undefined') ClinicPage.firstFrame();
});
EM_JS(void, clinic_page_script_done, (int failures), {
    if (typeof ClinicPage !== 'undefined') ClinicPage.scriptDone(failures);
});

WebHost* host(void* data) { return static_cast<WebHost*>(data); }

// Changed fingers in a move event are all placed first and `sendMove` is called once after the
// loop, so two fingers moving together go out as one move. Downs and ups are passed on one by one.
EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void* data) {
    WebHost* h = host(data);
    FingerTracker& fingers = h->fingers();
    const float k = h->cssToView();
    bool moved = false;
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        // The list also holds fingers that are merely still on the screen; without this test a
        // second finger's touchstart would put the first one down again.
        if (!t.isChanged) continue;
        const int id = static_cast<int>(t.identifier);
        const float x = static_cast<float>(t.targetX) * k, y = static_cast<float>(t.targetY) * k;
        switch (type) {
            case EMSCRIPTEN_EVENT_TOUCHSTART: fingers.down(id, x, y); break;
            case EMSCRIPTEN_EVENT_TOUCHEND: fingers.up(id, x, y); break;
            case EMSCRIPTEN_EVENT_TOUCHMOVE:
                fingers.place(id, x, y);
                moved = true;
                break;
            default: break;
        }
    }
    // The loop does nothing for a cancel, and this drops every finger, not just the changed ones.
    if (type == EMSCRIPTEN_EVENT_TOUCHCANCEL) fingers.cancelAll();
    if (moved) fingers.sendMove();
    // Taken: the page neither scrolls, zooms nor makes mouse events of it.
    return EM_TRUE;
}

// The mouse is finger 0 while its button is down.
EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void* data) {
    WebHost* h = host(data);
    FingerTracker& fingers = h->fingers();
    const float k = h->cssToView();
    const float x = static_cast<float>(e->targetX) * k, y = static_cast<float>(e->targetY) * k;
    switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
            if (e->button == 0) fingers.down(0, x, y);
            break;
        case EMSCRIPTEN_EVENT_MOUSEMOVE:
            // Moves are heard on the whole window, with or without a button held, so those without
            // a preceding press on the canvas are dropped here.
            if (fingers.isDown(0)) fingers.move(0, x, y);
            break;
        case EMSCRIPTEN_EVENT_MOUSEUP:
            if (e->button == 0 && fingers.isDown(0)) fingers.up(0, x, y);
            break;
        default: break;
    }
    return EM_TRUE;
}

EM_BOOL onKey(int, const EmscriptenKeyboardEvent* e, void*) {
    // Holding Escape down repeats the event; only the first press counts as back. Other keys
    // return EM_FALSE, which leaves them to the browser.
    if (std::string(e->key) != "Escape" || e->repeat) return EM_FALSE;
    GameEntry::nativeKeyDown(kKeyBack);
    return EM_TRUE;
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* data) {
    if (e->hidden) {
        // Fingers are cancelled before the pause, so that no touch stays down while the page is
        // hidden.
        host(data)->fingers().cancelAll();
        GameEntry::nativeOnPause();
    } else {
        GameEntry::nativeOnResume();
    }
    return EM_FALSE;
}

void onAnimationFrame(void* data) { host(data)->tick(); }

}  // namespace

WebHost::WebHost() = default;
WebHost::~WebHost() = default;

// The order matters: the context must be current before `nativeInit` starts the game on it, and
// `host_` is installed before that so host calls made during launch are already taken. Input and
// the frame loop are hooked up last, once the game is known to have launched.
bool WebHost::start(bool fixedSteps, bool stats, std::vector<ScriptCommand> script) {
    fixedSteps_ = fixedSteps;
    if (stats) stats_ = std::make_unique<WebFrameStats>();
    EmscriptenWebGLContextAttributes attrs;
    emscripten_webgl_init_context_attributes(&attrs);
    attrs.alpha = EM_FALSE;
    attrs.depth = EM_FALSE;
    attrs.stencil = EM_FALSE;
    attrs.antialias = EM_FALSE;
    attrs.premultipliedAlpha = EM_TRUE;
    // Shots read the frame back in the task that drew it, before the page
    // shows it, so the drawing buffer need not be kept (keeping it costs a
    // copy of the frame every frame).
    attrs.preserveDrawingBuffer = EM_FALSE;
    attrs.majorVersion = 1;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attrs);
    // Zero or a negative handle means that no context was made.
    if (context <= 0 || emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
        STAGE_LOGE(kTag, "this browser gives the page no WebGL");
        clinic_page_failed("This browser cannot draw the game (no WebGL).");
        return false;
    }
    emscripten_get_canvas_element_size(kCanvas, &width_, &height_);
    double cssW = 0, cssH = 0;
    emscripten_get_element_css_size(kCanvas, &cssW, &cssH);
    // A canvas 750 pixels wide shown at 375 CSS pixels gives 2, so a touch at CSS x 100 lands at
    // view x 200. A canvas with no CSS width gets 1, which avoids dividing by zero.
    cssToView_ = cssW > 0 ? static_cast<float>(width_ / cssW) : 1.f;
    STAGE_LOGI(kTag, "canvas %dx%d pixels (%.0fx%.0f CSS pixels), %s", width_, height_, cssW, cssH,
               fixedSteps_ ? "fixed steps of 1/60 s" : "frames on the real clock");

    host_.install();
    GameEntry::nativeInit(width_, height_);
    if (!GameEntry::isLaunched()) {
        clinic_page_failed("The game did not start.");
        return false;
    }
    if (!script.empty()) {
        ScriptPlayer::Outputs outputs;
        outputs.shot = [](const std::string& path) {
            stage::Renderer* renderer = stage::HostSurface::renderer();
            return renderer && renderer->saveScreenshot(path);
        };
        script_ = std::make_unique<ScriptPlayer>(std::move(script), fingers_, "/shots", outputs);
    }

    emscripten_set_touchstart_callback(kCanvas, this, EM_FALSE, onTouch);
    emscripten_set_touchmove_callback(kCanvas, this, EM_FALSE, onTouch);
    emscripten_set_touchend_callback(kCanvas, this, EM_FALSE, onTouch);
    emscripten_set_touchcancel_callback(kCanvas, this, EM_FALSE, onTouch);
    emscripten_set_mousedown_callback(kCanvas, this, EM_FALSE, onMouse);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, onMouse);
    // Listening on the window catches a button released outside the canvas, which would otherwise
    // leave finger 0 down.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, onMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, onKey);
    emscripten_set_visibilitychange_callback(this, EM_FALSE, onVisibility);

    // Set just before the loop starts, so the time spent launching does not count as frames due.
    lastMs_ = emscripten_get_now();
    // A rate of 0 follows the browser's animation frames. The last 0 makes the call return, so
    // `start` can report success; the loop then runs from the event loop.
    emscripten_set_main_loop_arg(onAnimationFrame, this, 0, 0);
    return true;
}

void WebHost::tick() {
    if (fixedSteps_) {
        const double start = emscripten_get_now();
        // At least one frame runs per tick, even if it alone takes longer than the budget. Once
        // the script is done, each tick runs exactly one.
        do runFrame();
        while (!scriptDone_ && emscripten_get_now() - start < kFixedTickBudgetMs);
        return;
    }
    int due = 1;
    {
        const double now = emscripten_get_now();
        pendingSeconds_ += (now - lastMs_) / 1000.0;
        lastMs_ = now;
        // The part of a frame left over is carried on: 40 ms is 2.4 frames, so 2 run and 0.4
        // waits. On a 120 Hz screen about every second tick runs none.
        due = static_cast<int>(std::floor(pendingSeconds_ / kFrameSeconds));
        if (due > kMostFramesPerTick) {
            due = kMostFramesPerTick;
            // After a 500 ms stall 30 frames are due; 4 run and the remaining time is dropped.
            pendingSeconds_ = 0;
        } else {
            pendingSeconds_ -= due * kFrameSeconds;
        }
    }
    for (int i = 0; i < due; ++i) runFrame();
}

// Script input goes in before the render and `afterFrame` follows it in the same browser task,
// while the drawn frame can still be read back. The stats enclose only the render, so script work
// is not timed.
void WebHost::runFrame() {
    host_.beforeFrame();
    if (script_) script_->beforeFrame();
    if (stats_) stats_->beginFrame();
    GameEntry::nativeRender();
    if (stats_) stats_->endFrame();
    if (frame_ == 0) clinic_page_first_frame();
    if (script_) {
        script_->afterFrame();
        // `scriptDone_` keeps the report to a single time, since frames go on after the script
        // ends.
        if (!scriptDone_ && script_->finished()) {
            scriptDone_ = true;
            STAGE_LOGI(kTag, "script finished after %lld frames, %d shots not written", frame_ + 1,
                       script_->failures());
            if (stats_)
                for (const std::string& line : stats_->report()) STAGE_LOGI(kTag, "%s", line.c_str());
            clinic_page_script_done(script_->failures());
        }
    }
    ++frame_;
}
