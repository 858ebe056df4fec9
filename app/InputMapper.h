#pragma once
// Turns the window's events into what a phone gives the game:
// - the left mouse button is one finger (id 0);
// - a real touch screen gives real fingers (ids 2 and up), several at once;
// - Ctrl + left button makes a two-finger pinch: pressing Ctrl marks the
//   pivot under the mouse, and while the button is held a second finger
//   (id 1) mirrors the mouse through that pivot, so dragging away from the
//   pivot spreads the fingers and dragging towards it pinches them;
// - Escape, Backspace and the "AC Back" key are the back key;
// - losing focus or being minimised sends the app to the background (every
//   finger is cancelled first); getting focus back, or being restored or
//   shown again, brings it back;
// - closing the window asks the program to end;
// - a resized window is reported (takeResized) for the frame to follow it.

#include <SDL2/SDL.h>

#include <map>

class FingerTracker;

class InputMapper {
public:
    explicit InputMapper(FingerTracker& fingers) : fingers_(fingers) {}

    // The frame the game renders at, in pixels, when the window shows it
    // scaled (positions are then scaled from the window up to the frame).
    // Unset, positions are the window's drawable pixels.
    void setFrameSize(int width, int height) {
        frameWidth_ = width;
        frameHeight_ = height;
    }

    // False when the event asks the program to end.
    bool handle(const SDL_Event& event);
    bool inBackground() const { return background_; }
    bool minimised() const { return minimised_; }
    // True once after the window changed size (the frame then follows it).
    bool takeResized() {
        const bool r = resized_;
        resized_ = false;
        return r;
    }

    static const int kMouseFinger = 0;
    static const int kPinchFinger = 1;
    static const int kFirstTouchFinger = 2;

private:
    void toPixels(Uint32 windowId, float x, float y, float& px, float& py) const;
    void goBackground();
    void goForeground();
    int fingerIdFor(SDL_FingerID sdlId, bool create);
    // The frame's size in pixels for events of `window`.
    void frameSize(SDL_Window* window, int& width, int& height) const;

    FingerTracker& fingers_;
    bool background_ = false;
    bool minimised_ = false;
    bool pinching_ = false;
    bool resized_ = false;
    // Pivot of a pinch, window coordinates.
    float pivotX_ = 0, pivotY_ = 0;
    bool pivotSet_ = false;
    std::map<SDL_FingerID, int> touchIds_;
    int frameWidth_ = 0, frameHeight_ = 0;
};
