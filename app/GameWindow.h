#pragma once
// The desktop window the game is shown in: an SDL2 window with a GLES2
// context of the chosen frame size, current on the program's thread.

#include <memory>

namespace stage {
class GLContext;
}

class GameWindow {
public:
    // Null, with a log line, when no window can be opened (no display).
    static std::unique_ptr<GameWindow> open(int width, int height);
    // A frame size that fits the screen in portrait (9:16, at most 540 × 960
    // and at most 90 % of the usable screen height). False when video does
    // not start.
    static bool defaultFrameSize(int& width, int& height);
    ~GameWindow();

    void swapBuffers();
    // Drawable size in pixels.
    int width() const;
    int height() const;

private:
    GameWindow() = default;
    std::unique_ptr<stage::GLContext> context_;
};
