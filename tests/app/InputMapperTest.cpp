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

TEST_F(InputMapperTest, ClosingTheWindowEndsTheProgram) {
    EXPECT_FALSE(input.handle(windowEvent(SDL_WINDOWEVENT_CLOSE)));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(input.handle(quit));
    EXPECT_TRUE(input.handle(mouseMotion(1, 1)));
}

}  // namespace
