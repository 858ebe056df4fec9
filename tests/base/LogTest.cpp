/*
 * Checks what a LogCapture records while it is alive: formatted text, tag and priority, without
 * cutting long lines, and with an inner capture leaving the outer one's record complete.
 */
#include <gtest/gtest.h>

#include "stage/base/Log.h"

using stage::LogCapture;

TEST(Log, CaptureRecordsFormattedLinesWithTagAndPriority) {
    LogCapture capture;
    STAGE_LOGD("TEST", "Scale : %f", 0.92f);
    STAGE_LOGE("OTHER", "%d View Scale", 90);
    auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "Scale : 0.920000");
    EXPECT_EQ(lines[0].tag, "TEST");
    EXPECT_EQ(lines[1].priority, stage::LogPriority::Error);
    // contains() and count() compare whole lines, so "90 View" fails although containsFragment()
    // would find it.
    EXPECT_TRUE(capture.contains("90 View Scale"));
    EXPECT_TRUE(capture.containsFragment("View"));
    EXPECT_FALSE(capture.contains("90 View"));
}

TEST(Log, LongLinesAreNotCutAndNestedCapturesBothSeeThem) {
    LogCapture outer;
    std::string longText(5000, 'x');
    {
        LogCapture inner;
        STAGE_LOGI("TEST", "%s", longText.c_str());
        EXPECT_EQ(inner.count(longText), 1);
    }
    STAGE_LOGI("TEST", "after");
    EXPECT_EQ(outer.count(longText), 1);
    EXPECT_EQ(outer.lines().size(), 2u);
}
