// Frame-time summaries: nearest-rank median and 95th percentile.

#include <gtest/gtest.h>

#include "FrameStats.h"

TEST(FrameStats, SummarizesByNearestRank) {
    std::vector<double> hundred;
    for (int i = 100; i >= 1; --i) hundred.push_back(i);  // unsorted on purpose
    FrameStats::Summary s = FrameStats::summarize(hundred);
    EXPECT_DOUBLE_EQ(s.mean, 50.5);
    EXPECT_DOUBLE_EQ(s.median, 50);
    EXPECT_DOUBLE_EQ(s.p95, 95);
    EXPECT_DOUBLE_EQ(s.max, 100);

    s = FrameStats::summarize({7});
    EXPECT_DOUBLE_EQ(s.median, 7);
    EXPECT_DOUBLE_EQ(s.p95, 7);

    s = FrameStats::summarize({});
    EXPECT_DOUBLE_EQ(s.max, 0);
}
