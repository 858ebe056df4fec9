#pragma once
// The desktop window the game is shown in: an SDL2 window with a GLES2
// context of the chosen frame size, current on the program's thread. A frame
// too big for the screen is still rendered at its size, and shown scaled
// down in a window that fits (90 % of the usable height, 95 % of the width).

#include <cstdint>
#include <memory>
#include <string>

namespace stage {
class GLContext;
}

class GameWindow {
public:
    // Null, with a log line, when no window can be opened (no display).
    static std::unique_ptr<GameWindow> open(int width, int height);
    // A frame size that fits the screen in the game's 2:3 portrait shape (at
    // most 480 × 720, 90 % of the usable screen height and 95 % of its width).
    // False when video does not start.
    static bool defaultFrameSize(int& width, int& height);
    ~GameWindow();

    void swapBuffers();
    // The window's title reads "Clinic: <text>" for `seconds`, then "Clinic"
    // again (checked at each swap).
    void showInTitle(const std::string& text, double seconds);
    // Frame size in pixels (what the game renders at).
    int width() const;
    int height() const;
    // The frame buffer the renderer must draw the screen into (0 unless the
    // window is shown scaled down).
    unsigned screenFramebuffer() const;

private:
    GameWindow() = default;
    std::unique_ptr<stage::GLContext> context_;
    uint64_t titleUntilMs_ = 0;  // 0: the plain title
};
