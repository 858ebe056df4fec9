// The decode pool's hurried worker: a decode a frame is about to wait for
// runs at the game's own priority even when no idle worker takes it, and
// gives its result once whoever runs it.
#include <gtest/gtest.h>
#include <png.h>

#include <chrono>
#include <vector>

#include "render/ImageDecodePool.h"
#include "support/RenderTestSupport.h"

using namespace stage;

TEST(ImageDecodePool, AHurriedDecodeRunsWithoutTheIdleWorkersAndAnswersOnce) {
    const std::string dir = rt::scratchDir("decode-pool");
    std::vector<uint8_t> px(8 * 4 * 4, 200);
    rt::writePng(dir + "p.png", 8, 4, PNG_FORMAT_RGBA, px.data());

    // No idle worker: only the hurried one can run a job.
    ImageDecodePool pool(0);
    ImageDecodePool::Result waiting = pool.decode(dir + "p.png");
    ImageDecodePool::Result hurried = pool.decode(dir + "p.png");
    pool.hurry(hurried);
    pool.hurry(hurried);  // twice: still one run, one answer
    EXPECT_EQ(hurried.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    ASSERT_TRUE(hurried.get()->ok);
    EXPECT_EQ(hurried.get()->image.width(), 8);
    EXPECT_NE(waiting.wait_for(std::chrono::milliseconds(0)), std::future_status::ready)
        << "a job nobody hurried stays for the idle workers";
    // Waiting for it hurries it.
    EXPECT_EQ(pool.wait(waiting)->image.height(), 4);
}
