// The bridge with no Java VM, as in the desktop program: every call is logged
// and handed to the stand-in host.

#include <gtest/gtest.h>

#include <vector>

#include "GoogleAnalytics.h"
#include "stage/platform/JniBridge.h"
#include "stage_test/Harness.h"

using stage::JniBridge;

TEST(JniBridgeStandIn, CallsReachTheStandInAndTheLogWithSensitiveArgumentsHidden) {
    stage::testing::Harness harness;
    // The whole test depends on there being no VM, so it stops here if there is one.
    ASSERT_EQ(JniBridge::getJavaVM(), nullptr);
    std::vector<JniBridge::HostCall> calls;
    JniBridge::setHostStandIn([&](const JniBridge::HostCall& c) { calls.push_back(c); });

    // The signature asks for a string, an int, a boolean and a float and returns void; the four
    // arguments match it in number, order and type.
    EXPECT_EQ(JniBridge::callStaticMethod("org/example/Host", "take", "(Ljava/lang/String;IZF)V",
                                          {JniBridge::Arg::ofString("13"), JniBridge::Arg::ofInt(-4),
                                           JniBridge::Arg::ofBool(true),
                                           JniBridge::Arg::ofFloat(0.5f)}),
              JniBridge::CallResult::PassedToStandIn);
    GoogleAnalytics::setTrackerWithTrackingId("UA-SECRET-9");
    // Arguments that do not fit the signature never reach the host.
    EXPECT_EQ(JniBridge::callStaticMethod("org/example/Host", "take", "(I)V",
                                          {JniBridge::Arg::ofString("x")}),
              JniBridge::CallResult::BadArguments);
    // The class name in this signature lacks its closing semicolon, so it can't be parsed and the
    // call is refused.
    EXPECT_EQ(JniBridge::callStaticMethod("org/example/Host", "take", "(Lfoo)V"),
              JniBridge::CallResult::BadArguments);
    // The hook refers to the local vector, so it is removed before the vector goes out of scope.
    JniBridge::setHostStandIn(nullptr);
    // Without a stand-in the call is only logged.
    EXPECT_EQ(JniBridge::callStaticMethod("org/example/Host", "ping", "()V"),
              JniBridge::CallResult::PassedToStandIn);

    // Neither the refused calls nor the ping are among them.
    ASSERT_EQ(calls.size(), 2u);
    // The description quotes strings and prints floats with six decimals.
    EXPECT_EQ(calls[0].describe(), "org/example/Host.take(Ljava/lang/String;IZF)V(\"13\", -4, true, 0.500000)");
    EXPECT_EQ(calls[1].classPath, "org/tarsel/lib/TarselGoogleAnalytics");
    EXPECT_EQ(calls[1].method, "setTrackerWithTrackingId");
    EXPECT_EQ(calls[1].signature, "(Ljava/lang/String;)V");
    ASSERT_EQ(calls[1].args.size(), 1u);
    // The host still gets the real id; hiding applies to the description and the log, as the next
    // checks show.
    EXPECT_EQ(calls[1].args[0].stringValue, "UA-SECRET-9");
    EXPECT_EQ(calls[1].describe(),
              "org/tarsel/lib/TarselGoogleAnalytics.setTrackerWithTrackingId(Ljava/lang/String;)V(<hidden>)");

    EXPECT_TRUE(harness.log().containsFragment("host call org/example/Host.take"));
    EXPECT_TRUE(harness.log().containsFragment("host call org/example/Host.ping()V()"));
    EXPECT_FALSE(harness.log().containsFragment("UA-SECRET-9"));
    EXPECT_FALSE(harness.log().containsFragment("Failed to find static method"))
        << "no VM is not a missing method";
}
