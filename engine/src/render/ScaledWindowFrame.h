#pragma once
// The frame of a window shown smaller than the game renders: the game draws
// into an off-screen frame buffer of the full frame size (so screenshots and
// layout are those of the asked-for size), and each swap shows that picture
// scaled down over the whole window. Lets a 720 × 1280 frame be played on a
// screen 1024 pixels high.

namespace stage {

class ScaledWindowFrame {
public:
    ScaledWindowFrame(int width, int height) : width_(width), height_(height) {}
    ~ScaledWindowFrame();
    ScaledWindowFrame(const ScaledWindowFrame&) = delete;
    ScaledWindowFrame& operator=(const ScaledWindowFrame&) = delete;

    // Makes the frame buffer and its colour texture (no depth buffer: the
    // window has none either), and the program that shows it, in the current
    // context. False (logged) on failure.
    bool create();
    // Forgets every GL name without deleting it (the context that held them
    // is gone).
    void forget();
    // The frame buffer the game draws into.
    unsigned framebuffer() const { return fbo_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Draws the frame over window frame buffer 0, drawableWidth × drawableHeight
    // pixels, with linear filtering.
    void present(int drawableWidth, int drawableHeight);

private:
    void release();

    int width_, height_;
    unsigned fbo_ = 0, texture_ = 0, program_ = 0;
};

}  // namespace stage
