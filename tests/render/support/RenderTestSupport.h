#pragma once
// Helpers for the renderer tests: a scratch directory, PNG fixtures written
// in any colour type, and comparison of a drawn picture with a reference PNG
// under a stated per-channel tolerance. Set RENDER_UPDATE_REFERENCES=1 to
// (re)write the references from what is drawn, then look at each one.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "stage/render/GLContext.h"
#include "stage/render/Image.h"
#include "stage/render/Renderer.h"

namespace rt {

// A fresh empty directory under the system's temp directory, ending in '/'.
std::string scratchDir(const std::string& name);

// Writes a PNG through libpng's simplified API in the given format
// (PNG_FORMAT_* value), 8 or 16 bits per channel, optionally colour-mapped.
bool writePng(const std::string& path, int width, int height, unsigned format, const void* pixels,
              bool colormap = false, const void* colormapEntries = nullptr, int colormapCount = 0);

// Largest per-channel difference between two equally sized images; -1 when
// their sizes differ.
int maxChannelDifference(const stage::Image& a, const stage::Image& b);

// Compares `actual` with reference/<name>.png. On mismatch writes the actual
// picture beside the build (for looking at) and returns a message; returns ""
// when every channel is within `tolerance`.
std::string compareWithReference(const stage::Image& actual, const std::string& name, int tolerance);

// The repository's own particle files: the pack's (Resources/*.plist) and
// the tests' seeded_fire.plist (data/), full paths, sorted.
std::vector<std::string> ownParticleFiles();

// The optional folder of real-world particle files beside the checkout
// (../shared/fixtures/particles, ending in '/'), or "" when it is absent.
std::string sharedParticleDir();
// The one line a test skips with when that folder is absent.
std::string sharedParticleSkipLine();

// A headless GL context with a renderer on it, frame size w × h.
struct GLFixture {
    std::unique_ptr<stage::GLContext> context;
    std::unique_ptr<stage::Renderer> renderer;
    bool start(int width = 320, int height = 480);
    void stop();
    // The screen as a picture (alpha forced opaque).
    stage::Image screen();
};

// A fixture for tests that run the director on a GL fixture: its renderer is
// the director's from SetUp on; TearDown resets the director, drains the
// pool, empties the texture cache and closes the context.
class DirectorFrameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // One frame of the director, then the screen it drew.
    stage::Image frame();
    GLFixture gl_;
};

}  // namespace rt
