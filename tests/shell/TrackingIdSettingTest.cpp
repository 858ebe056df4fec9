/*
 * Checks where the tracking id comes from: the environment variable first, then the tracking_id
 * line of clinic.conf in the writable directory, else an empty string. The harness supplies a new
 * directory, and the configuration file is rewritten before each read.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <string>

#include "TrackingIdSetting.h"
#include "stage_test/Harness.h"

namespace {

// Opening the stream empties the file first, so each case replaces the one before it.
void writeConf(const std::string& dir, const std::string& text) {
    std::ofstream(dir + "/clinic.conf") << text;
}

}  // namespace

TEST(TrackingIdSetting, EnvironmentFirstThenConfigurationFileElseEmpty) {
    stage::testing::Harness harness;
    // The variable wins over the file, so one inherited from the shell would hide the file cases.
    unsetenv("CLINIC_ANALYTICS_TRACKING_ID");
    EXPECT_EQ(TrackingIdSetting::read(), "") << "neither set";

    struct Case {
        const char* conf;
        const char* id;
        const char* why;
    };
    const Case cases[] = {
        {"tracking_id=UA-1-2\n", "UA-1-2", "one line"},
        {"# settings\n\n  tracking_id = UA-3 \r\nother=x\n", "UA-3", "comments, spaces, CRLF"},
        {"tracking_id_old=UA-0\ntracking_id=UA-4", "UA-4", "another key with the same start"},
        {"other=x\n", "", "no tracking_id line"},
        {"tracking_id=\n", "", "empty value"},
        {"\xff\xfe\x00garbage", "", "not text at all"},
    };
    for (const Case& c : cases) {
        writeConf(harness.writableDir(), std::string(c.conf));
        EXPECT_EQ(TrackingIdSetting::read(), c.id) << c.why;
    }

    writeConf(harness.writableDir(), "tracking_id=UA-FILE\n");
    setenv("CLINIC_ANALYTICS_TRACKING_ID", "UA-ENV", 1);
    EXPECT_EQ(TrackingIdSetting::read(), "UA-ENV");
    // Set but empty, which is a different state from unsetenv().
    setenv("CLINIC_ANALYTICS_TRACKING_ID", "", 1);
    EXPECT_EQ(TrackingIdSetting::read(), "UA-FILE") << "an empty variable counts as unset";
    unsetenv("CLINIC_ANALYTICS_TRACKING_ID");
    EXPECT_FALSE(harness.log().containsFragment("UA-"));
}
