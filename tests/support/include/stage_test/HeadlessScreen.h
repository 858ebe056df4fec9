#pragma once
// A renderer on the test program's one headless GL context (320 × 480),
// installed in the director, for tests that look at drawn pixels. Start it in
// a fixture's SetUp (after the Harness is built) and stop it in TearDown:
//
//   void SetUp() override { STAGE_SKIP_WITHOUT_GL(gl_.start(), "no headless GL context"); }
//
// The context is made once and never closed: the GL driver then stays loaded
// until exit, so the leak checker can name the driver's own one-time
// allocations (which the suppressions file lists) instead of reporting them
// from unmapped code.

#include <memory>

#include "stage/render/Image.h"
#include "stage/render/Renderer.h"

namespace stage {
class GLContext;
}  // namespace stage

namespace stage::testing {

class HeadlessScreen {
public:
    // False, with nothing installed, when no headless context can be made
    // current (the test then skips, or fails under CI=true).
    bool start();
    // True when a test that finds no GL context must fail instead of
    // skipping: CI=true in the environment, so that a broken GL install in
    // CI cannot pass with its GL tests skipped.
    static bool glRequired();
    // Takes the renderer out of the director, resets the director, empties
    // the texture cache and drains the autorelease pool, then drops the
    // renderer. Safe to call when start failed.
    void stop();

    // The screen as drawn by the last frame (top row first, alpha forced
    // opaque).
    Image read();
    // The largest difference of the red, green and blue values of two
    // pictures at pixel (x, y) (top row first).
    static int channelDifference(const Image& a, const Image& b, int x, int y);
    Renderer* renderer() const { return renderer_.get(); }

private:
    GLContext* context_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace stage::testing

// In a GoogleTest fixture's SetUp or a test: when `haveGL` is false, the test
// skips with `reason`, or fails with it under CI=true.
#define STAGE_SKIP_WITHOUT_GL(haveGL, reason)                                            \
    do {                                                                                 \
        if (!(haveGL)) {                                                                 \
            if (::stage::testing::HeadlessScreen::glRequired())                          \
                FAIL() << (reason) << " (CI=true: a GL test fails instead of skipping)"; \
            GTEST_SKIP() << (reason);                                                    \
        }                                                                                \
    } while (0)
