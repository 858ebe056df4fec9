// The user-defaults store: values round-trip through the file, a damaged
// file gives defaults, and a writer killed mid-flush never leaves an
// unreadable store.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "stage/platform/FileUtils.h"
#include "stage/platform/UserDefault.h"
#include "stage_test/Harness.h"

using namespace stage;
using stage::testing::Harness;

TEST(UserDefault, ValuesSurviveAFlushAndAFreshRead) {
    Harness h;
    UserDefault* store = UserDefault::getInstance();
    store->setFloatForKey("Scale_Ratio", 0.92f);
    store->setBoolForKey("Ad_Gravity_Bottom", true);
    store->setIntegerForKey("count", -7);
    store->setStringForKey("name with spaces\nand a newline", "");
    store->setStringForKey("text", "héllo = world");
    ASSERT_TRUE(store->flush());
    UserDefault::resetInstance();
    store = UserDefault::getInstance();
    EXPECT_FLOAT_EQ(store->getFloatForKey("Scale_Ratio", 1.0f), 0.92f);
    EXPECT_TRUE(store->getBoolForKey("Ad_Gravity_Bottom", false));
    EXPECT_EQ(store->getIntegerForKey("count", 0), -7);
    EXPECT_EQ(store->getStringForKey("name with spaces\nand a newline", "unset"), "");
    EXPECT_EQ(store->getStringForKey("text"), "héllo = world");
    EXPECT_EQ(store->getIntegerForKey("missing", 5), 5);
    EXPECT_TRUE(store->getBoolForKey("isAdColonyAdAvailable", true));
}

TEST(UserDefault, DamagedOrMissingFileGivesDefaultsAndALogLine) {
    const char* damage[] = {"", "garbage", "stage-userdefault 1\nf 6b 302e39\n", "stage-userdefault 1\ncrc 00000000\n"};
    for (const char* content : damage) {
        SCOPED_TRACE(content);
        Harness h;
        {
            std::ofstream out(UserDefault::getInstance()->filePath(), std::ios::binary);
            out << content;
        }
        UserDefault::resetInstance();
        EXPECT_FLOAT_EQ(UserDefault::getInstance()->getFloatForKey("Scale_Ratio", 1.0f), 1.0f);
        EXPECT_TRUE(h.log().containsFragment("is damaged; using defaults"));
        // The store still works and repairs the file.
        UserDefault::getInstance()->setFloatForKey("Scale_Ratio", 0.5f);
        EXPECT_TRUE(UserDefault::getInstance()->flush());
        UserDefault::resetInstance();
        EXPECT_FLOAT_EQ(UserDefault::getInstance()->getFloatForKey("Scale_Ratio", 1.0f), 0.5f);
    }
}

TEST(UserDefault, WriterKilledDuringFlushesLeavesOldOrNewValue) {
    Harness h;
    UserDefault::getInstance()->setIntegerForKey("counter", 0);
    UserDefault::getInstance()->setStringForKey("padding", std::string(4000, 'x'));
    ASSERT_TRUE(UserDefault::getInstance()->flush());
    for (int round = 0; round < 5; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            UserDefault::resetInstance();
            UserDefault* store = UserDefault::getInstance();
            for (int i = 1;; ++i) {
                store->setIntegerForKey("counter", i);
                store->flush();
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + 7 * round));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        UserDefault::resetInstance();
        LogCapture capture;
        int value = UserDefault::getInstance()->getIntegerForKey("counter", -1);
        EXPECT_GE(value, 0) << "round " << round;
        EXPECT_FALSE(capture.containsFragment("damaged")) << "round " << round;
        EXPECT_EQ(UserDefault::getInstance()->getStringForKey("padding").size(), 4000u);
    }
}
