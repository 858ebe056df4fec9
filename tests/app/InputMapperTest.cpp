// Window events as the game sees them: the mouse as one finger, the
// Ctrl + mouse pinch mirrored through its pivot, and focus changes sending
// the app to the background and back once each, cancelling fingers down.
// No window is open: positions pass through unscaled, and the game is not
// started (its entry points only log what they are given).

#include <gtest/gtest.h>

#include "FingerTracker.h"
#include "InputMapper.h"
#include "stage/base/Log.h"

namespace {

SDL_Event mouseButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event windowEvent(Uint8 which) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = which;
    return e;
}

void expectAt(const FingerTracker& f, int id, float x, float y) {
    float fx = 0, fy = 0;
    ASSERT_TRUE(f.positionOf(id, fx, fy)) << "finger " << id;
    EXPECT_FLOAT_EQ(fx, x) << "finger " << id;
    EXPECT_FLOAT_EQ(fy, y) << "finger " << id;
}

class InputMapperTest : public ::testing::Test {
protected:
    void TearDown() override { SDL_SetModState(KMOD_NONE); }
    FingerTracker fingers;
    InputMapper input{fingers};
};

TEST_F(InputMapperTest, MouseIsOneFinger) {
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
    expectAt(fingers, InputMapper::kMouseFinger, 10, 20);
    input.handle(mouseMotion(30, 40));
    expectAt(fingers, InputMapper::kMouseFinger, 30, 40);
    EXPECT_EQ(fingers.count(), 1u);
    input.handle(mouseButton(SDL_MOUSEBUTTONUP, 30, 40));
    EXPECT_EQ(fingers.count(), 0u);
    // Motion with no button down touches nothing.
    input.handle(mouseMotion(50, 50));
    EXPECT_EQ(fingers.count(), 0u);
}

TEST_F(InputMapperTest, CtrlAndMouseMakeAPinchMirroredThroughThePivot) {
    SDL_SetModState(KMOD_LCTRL);
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100));
    expectAt(fingers, InputMapper::kMouseFinger, 100, 100);
    expectAt(fingers, InputMapper::kPinchFinger, 100, 100);
    input.handle(mouseMotion(130, 80));
    expectAt(fingers, InputMapper::kMouseFinger, 130, 80);
    expectAt(fingers, InputMapper::kPinchFinger, 70, 120);
    // Letting go of Ctrl mid-pinch keeps the pinch until the button is up.
    SDL_SetModState(KMOD_NONE);
    input.handle(mouseMotion(110, 100));
    expectAt(fingers, InputMapper::kPinchFinger, 90, 100);
    input.handle(mouseButton(SDL_MOUSEBUTTONUP, 110, 100));
    EXPECT_EQ(fingers.count(), 0u);
}

TEST_F(InputMapperTest, FocusLossGoesToTheBackgroundOnceAndCancelsFingers) {
    stage::LogCapture log;
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
    input.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    input.handle(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(input.inBackground());
    EXPECT_TRUE(input.minimised());
    EXPECT_EQ(fingers.count(), 0u);
    EXPECT_EQ(log.count("window in the background"), 1);
    // No touches reach the game while it is away.
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
    EXPECT_EQ(fingers.count(), 0u);
    input.handle(mouseButton(SDL_MOUSEBUTTONUP, 10, 20));
    input.handle(windowEvent(SDL_WINDOWEVENT_RESTORED));
    input.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_FALSE(input.inBackground());
    EXPECT_FALSE(input.minimised());
    EXPECT_EQ(log.count("window back in the foreground"), 1);
}

SDL_Event fingerEvent(Uint32 type, Uint32 window, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.windowID = window;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST_F(InputMapperTest, TouchScreenFingersAreSeparateFingersInWindowPixels) {
    // A 200 x 100 window on SDL's offscreen driver: touch positions come
    // normalised to it.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("touch", 0, 0, 200, 100, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    const Uint32 id = SDL_GetWindowID(window);

    input.handle(fingerEvent(SDL_FINGERDOWN, id, 1001, 0.5f, 0.5f));
    input.handle(fingerEvent(SDL_FINGERDOWN, id, 1002, 0.25f, 1.0f));
    expectAt(fingers, InputMapper::kFirstTouchFinger, 100, 50);
    expectAt(fingers, InputMapper::kFirstTouchFinger + 1, 50, 100);
    input.handle(fingerEvent(SDL_FINGERMOTION, id, 1002, 0.0f, 0.0f));
    expectAt(fingers, InputMapper::kFirstTouchFinger + 1, 0, 0);
    // The mouse is a finger of its own beside them.
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
    EXPECT_EQ(fingers.count(), 3u);
    input.handle(mouseButton(SDL_MOUSEBUTTONUP, 10, 10));
    // A lifted finger's number is free for the next touch.
    input.handle(fingerEvent(SDL_FINGERUP, id, 1001, 0.5f, 0.5f));
    input.handle(fingerEvent(SDL_FINGERDOWN, id, 1003, 1.0f, 0.0f));
    expectAt(fingers, InputMapper::kFirstTouchFinger, 200, 0);
    // Motion of a finger never seen going down is ignored.
    input.handle(fingerEvent(SDL_FINGERMOTION, id, 999, 0.1f, 0.1f));
    EXPECT_EQ(fingers.count(), 2u);

    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(InputMapperTest, ClosingTheWindowEndsTheProgram) {
    EXPECT_FALSE(input.handle(windowEvent(SDL_WINDOWEVENT_CLOSE)));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(input.handle(quit));
    EXPECT_TRUE(input.handle(mouseMotion(1, 1)));
}

}  // namespace
