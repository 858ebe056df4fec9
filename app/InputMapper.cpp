/*
 * Turns SDL window, key, mouse and touch events into finger, back-key, pause and resume calls.
 * handle takes one event at a time, converts its position to frame pixels with the help of
 * frameSize and passes it to the FingerTracker under a finger id. The mouse, the mirrored pinch
 * finger and real touches have separate ids, so they can be down together. Going to the background
 * drops the running gesture, and new presses and touches are ignored until the return.
 */
#include "InputMapper.h"

#include <set>

#include "FingerTracker.h"
#include "GameEntry.h"
#include "stage/base/Log.h"

namespace {
const char* kTag = "clinic";
// The Android key code of the back key.
const int kKeyBack = 4;
}  // namespace

// A frame size that was set wins over the window's drawable size. With neither a frame size nor a
// window the result is 0 x 0.
void InputMapper::frameSize(SDL_Window* window, int& width, int& height) const {
    width = height = 0;
    if (frameWidth_ > 0 && frameHeight_ > 0) {
        width = frameWidth_;
        height = frameHeight_;
    } else if (window) {
        SDL_GL_GetDrawableSize(window, &width, &height);
    }
}

// Scales each axis by frame pixels over window points: with a 640-pixel frame in a window 320
// points wide, x = 100 becomes 200. A window id that finds nothing falls back to the current GL
// window. With no window at all, ww and wh stay 0 and the position passes unscaled, which avoids a
// division by zero.
void InputMapper::toPixels(Uint32 windowId, float x, float y, float& px, float& py) const {
    SDL_Window* window = windowId ? SDL_GetWindowFromID(windowId) : nullptr;
    if (!window) window = SDL_GL_GetCurrentWindow();
    int ww = 0, wh = 0, dw = 0, dh = 0;
    if (window) SDL_GetWindowSize(window, &ww, &wh);
    frameSize(window, dw, dh);
    // Window coordinates are points; on a high-density screen, or in a
    // window shown scaled down, the frame has more pixels than the window
    // has points.
    px = ww > 0 ? x * static_cast<float>(dw) / static_cast<float>(ww) : x;
    py = wh > 0 ? y * static_cast<float>(dh) / static_cast<float>(wh) : y;
}

// Minimising can bring both a minimised and a focus-lost event; the guard lets only the first
// pause the game. Fingers are cancelled before nativeOnPause, so the gesture has ended by the time
// the game pauses. With touchIds_ empty, later motion of a finger that was down finds no id and is
// dropped.
void InputMapper::goBackground() {
    if (background_) return;
    background_ = true;
    pinching_ = false;
    touchIds_.clear();
    fingers_.cancelAll();
    STAGE_LOGI(kTag, "window in the background");
    GameEntry::nativeOnPause();
}

void InputMapper::goForeground() {
    if (!background_) return;
    background_ = false;
    STAGE_LOGI(kTag, "window back in the foreground");
    GameEntry::nativeOnResume();
}

// Gives each SDL finger the lowest free id from 2 up: with 2 and 3 down and 2 lifted, the next
// touch is 2 again. Without create, an unknown finger gives -1, which handle skips.
int InputMapper::fingerIdFor(SDL_FingerID sdlId, bool create) {
    auto it = touchIds_.find(sdlId);
    if (it != touchIds_.end()) return it->second;
    if (!create) return -1;
    std::set<int> taken;
    for (const auto& t : touchIds_) taken.insert(t.second);
    int id = kFirstTouchFinger;
    while (taken.count(id)) ++id;
    touchIds_[sdlId] = id;
    return id;
}

bool InputMapper::handle(const SDL_Event& e) {
    float px = 0, py = 0;
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE: return false;
                case SDL_WINDOWEVENT_SIZE_CHANGED: resized_ = true; break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    minimised_ = true;
                    goBackground();
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST: goBackground(); break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    minimised_ = false;
                    goForeground();
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    // A window can be drawn again without having focus, so the game stays paused
                    // if it was.
                    minimised_ = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    minimised_ = false;
                    goForeground();
                    break;
                default: break;
            }
            break;
        case SDL_KEYDOWN:
            // Repeats of a held key would go back many times, and for Ctrl would drag the pivot
            // along with the mouse.
            if (e.key.repeat) break;
            switch (e.key.keysym.sym) {
                case SDLK_ESCAPE:
                case SDLK_BACKSPACE:
                case SDLK_AC_BACK:
                    GameEntry::nativeKeyDown(kKeyBack);
                    break;
                case SDLK_LCTRL:
                case SDLK_RCTRL: {
                    int mx = 0, my = 0;
                    SDL_GetMouseState(&mx, &my);
                    pivotX_ = static_cast<float>(mx);
                    pivotY_ = static_cast<float>(my);
                    pivotSet_ = true;
                    break;
                }
                default: break;
            }
            break;
        case SDL_KEYUP:
            // A running pinch goes on after Ctrl is released: pivotX_ and pivotY_ keep their
            // values, and pinching_ lasts until the button is released or the app goes to the
            // background.
            if (e.key.keysym.sym == SDLK_LCTRL || e.key.keysym.sym == SDLK_RCTRL) pivotSet_ = false;
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also make mouse events out of touches. They are dropped here and in the
            // cases below, or one touch would count as two fingers.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || background_)
                break;
            toPixels(e.button.windowID, static_cast<float>(e.button.x), static_cast<float>(e.button.y), px, py);
            fingers_.down(kMouseFinger, px, py);
            if (SDL_GetModState() & KMOD_CTRL) {
                // Ctrl already held as the pointer came in: pivot here.
                float vx = pivotSet_ ? pivotX_ : static_cast<float>(e.button.x);
                float vy = pivotSet_ ? pivotY_ : static_cast<float>(e.button.y);
                float qx = 0, qy = 0;
                // The second finger is the mouse reflected through the pivot, in window
                // coordinates before scaling: pivot 100 and mouse 130 give 70. It is not clamped,
                // so it can lie outside the window.
                toPixels(e.button.windowID, 2 * vx - e.button.x, 2 * vy - e.button.y, qx, qy);
                fingers_.down(kPinchFinger, qx, qy);
                pivotX_ = vx;
                pivotY_ = vy;
                pinching_ = true;
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !fingers_.isDown(kMouseFinger)) break;
            toPixels(e.motion.windowID, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), px, py);
            if (pinching_) {
                float qx = 0, qy = 0;
                toPixels(e.motion.windowID, 2 * pivotX_ - e.motion.x, 2 * pivotY_ - e.motion.y, qx, qy);
                // Both fingers are placed before the single sendMove, so that they move as a pair.
                fingers_.place(kMouseFinger, px, py);
                fingers_.place(kPinchFinger, qx, qy);
                fingers_.sendMove();
            } else {
                fingers_.move(kMouseFinger, px, py);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            toPixels(e.button.windowID, static_cast<float>(e.button.x), static_cast<float>(e.button.y), px, py);
            if (pinching_) {
                float qx = 0, qy = 0;
                toPixels(e.button.windowID, 2 * pivotX_ - e.button.x, 2 * pivotY_ - e.button.y, qx, qy);
                fingers_.up(kPinchFinger, qx, qy);
                pinching_ = false;
            }
            fingers_.up(kMouseFinger, px, py);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // A touch that begins in the background gets no id, so it stays ignored after the
            // return until it is lifted and put down again.
            if (background_) break;
            int id = fingerIdFor(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) break;
            SDL_Window* window = e.tfinger.windowID ? SDL_GetWindowFromID(e.tfinger.windowID)
                                                    : SDL_GL_GetCurrentWindow();
            int dw = 0, dh = 0;
            frameSize(window, dw, dh);
            // Touch positions come normalised to 0..1 over the window.
            px = e.tfinger.x * static_cast<float>(dw);
            py = e.tfinger.y * static_cast<float>(dh);
            if (e.type == SDL_FINGERDOWN) {
                fingers_.down(id, px, py);
            } else if (e.type == SDL_FINGERMOTION) {
                fingers_.move(id, px, py);
            } else {
                fingers_.up(id, px, py);
                touchIds_.erase(e.tfinger.fingerId);
            }
            break;
        }
        default:
            break;
    }
    return true;
}
