// The user-defaults store: values round-trip through the file, a damaged
// file gives defaults, and a writer killed mid-flush never leaves an
// unreadable store.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "stage/platform/FileUtils.h"
#include "stage/platform/UserDefault.h"
#include "stage_test/Harness.h"
#include "stage_test/MemoryLimit.h"

using namespace stage;
using stage::testing::Harness;

// Each test writes a store file, either through UserDefault or directly with a stream, then drops
// the singleton with resetInstance so that the next getInstance has to work from the file and not
// from values in memory. The usual order is therefore set, flush, reset, get. The default passed
// to a getter differs from the stored value, so a lost entry shows up as a failed comparison. Log
// lines tell apart the ways a load can go wrong.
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
            // The path comes from a live instance, which knows nothing of the content written
            // here. The inner block closes the stream, so the bytes are in the file before the
            // reset makes the store read it.
            std::ofstream out(UserDefault::getInstance()->filePath(), std::ios::binary);
            out << content;
        }
        UserDefault::resetInstance();
        EXPECT_FLOAT_EQ(UserDefault::getInstance()->getFloatForKey("Scale_Ratio", 1.0f), 1.0f);
        EXPECT_TRUE(h.log().containsFragment("is damaged"));
        // The store still works and repairs the file.
        UserDefault::getInstance()->setFloatForKey("Scale_Ratio", 0.5f);
        EXPECT_TRUE(UserDefault::getInstance()->flush());
        UserDefault::resetInstance();
        EXPECT_FLOAT_EQ(UserDefault::getInstance()->getFloatForKey("Scale_Ratio", 1.0f), 0.5f);
    }
}

// The parent and a forked writer share one store file. Each round kills the writer at a different
// moment, then reloads the file in the parent. A flush interrupted part-way must leave the
// previous complete store or the new one.
TEST(UserDefault, WriterKilledDuringFlushesLeavesOldOrNewValue) {
    Harness h;
    UserDefault::getInstance()->setIntegerForKey("counter", 0);
    UserDefault::getInstance()->setStringForKey("padding", std::string(4000, 'x'));
    // This first flush gives the file a valid counter of 0, so a kill before the child's first
    // flush still leaves something readable.
    ASSERT_TRUE(UserDefault::getInstance()->flush());
    for (int round = 0; round < 5; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child never leaves this branch: its loop has no exit, so it cannot return into the
        // test runner and only the signal ends it.
        if (child == 0) {
            UserDefault::resetInstance();
            UserDefault* store = UserDefault::getInstance();
            // The count restarts at 1 in each round, so the value may be lower than in the round
            // before. That is why the check below asks only for 0 or more.
            for (int i = 1;; ++i) {
                store->setIntegerForKey("counter", i);
                store->flush();
            }
        }
        // The delays are 20, 27, 34, 41 and 48 ms, which spreads the kills over different points
        // of the write cycle.
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + 7 * round));
        kill(child, SIGKILL);
        int status = 0;
        // Waiting reaps the child and makes sure it has stopped writing before the parent opens
        // the file.
        waitpid(child, &status, 0);
        // The parent's instance still holds values from before the fork; without the reset the
        // checks would pass without touching the file.
        UserDefault::resetInstance();
        LogCapture capture;
        // The default of -1 is never written by either process, so it can only mean that the
        // counter was lost.
        int value = UserDefault::getInstance()->getIntegerForKey("counter", -1);
        EXPECT_GE(value, 0) << "round " << round;
        EXPECT_FALSE(capture.containsFragment("damaged")) << "round " << round;
        EXPECT_EQ(UserDefault::getInstance()->getStringForKey("padding").size(), 4000u);
    }
}

// Every byte of a key or value round-trips; the empty key, which the file
// cannot hold, is refused when it is set and costs nothing else.
TEST(UserDefault, AnyBytesRoundTripAndTheEmptyKeyIsRefusedAtSetTime) {
    Harness h;
    // The explicit length of 3 keeps the zero byte and the b after it; building from the literal
    // alone would stop after a.
    const std::string nul("a\0b", 3);
    const std::string all = [] {
        std::string s;
        for (int c = 0; c < 256; ++c) s += static_cast<char>(c);
        return s;
    }();
    const std::pair<std::string, std::string> cases[] = {
        {"newline\nkey", "value\non two lines"},
        {nul, nul},
        {all, all},
        {"looks like a checksum", "\ncrc 00000000\n"},
        {"-", "-"},
        {" ", " "},
    };
    UserDefault* store = UserDefault::getInstance();
    store->setStringForKey("kept", "yes");
    // The refusal is looked for before any flush, which ties it to the set call. The entry set
    // just before it must still come back after the reload.
    store->setStringForKey("", "lost?");
    EXPECT_TRUE(h.log().containsFragment("empty key"));
    for (const auto& c : cases) store->setStringForKey(c.first, c.second);
    ASSERT_TRUE(store->flush());
    UserDefault::resetInstance();
    store = UserDefault::getInstance();
    EXPECT_FALSE(h.log().containsFragment("is damaged"));
    EXPECT_EQ(store->getStringForKey("kept"), "yes");
    EXPECT_EQ(store->getStringForKey("", "unset"), "unset");
    for (const auto& c : cases) EXPECT_EQ(store->getStringForKey(c.first, "unset"), c.second);
}

// A store over the size cap is never read: it is logged, kept aside, and the
// game starts on defaults. The plain build reads it with 128 MiB of room, far
// less than reading the 1 GiB (sparse) file would take.
TEST(UserDefault, AnOversizedStoreIsRefusedUnreadAndKeptAside) {
    Harness h;
    const std::string path = UserDefault::getInstance()->filePath();
    {
        std::ofstream out(path, std::ios::binary);
        out << "stage-userdefault 1\n";
    }
    // Extending the file by truncate gives it a length of 1,073,741,824 bytes without writing
    // them. The valid first line stays, so size is what sets this file apart.
    ASSERT_EQ(truncate(path.c_str(), 1ll << 30), 0);
    UserDefault::resetInstance();
    EXPECT_TRUE(stage::testing::MemoryLimit::runWithin(128u << 20, [&h] {
        // The read stands first because && evaluates left to right, and the log line is expected
        // from loading the store.
        return UserDefault::getInstance()->getFloatForKey("Scale_Ratio", 1.0f) == 1.0f &&
               h.log().containsFragment("more than a store can hold");
    }));
    // Both checks together show a move and not a copy: the file is found under the new name and
    // the old path is free for the flush below.
    EXPECT_TRUE(FileUtils::getInstance()->isFileExist(path + ".damaged"));
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(path));
    UserDefault::resetInstance();
    UserDefault::getInstance()->setFloatForKey("Scale_Ratio", 0.5f);
    ASSERT_TRUE(UserDefault::getInstance()->flush());
    UserDefault::resetInstance();
    EXPECT_FLOAT_EQ(UserDefault::getInstance()->getFloatForKey("Scale_Ratio", 1.0f), 0.5f);
}

TEST(UserDefault, StrayBytesAfterTheChecksumAreReportedAndTheValuesKept) {
    Harness h;
    UserDefault::getInstance()->setIntegerForKey("count", 3);
    ASSERT_TRUE(UserDefault::getInstance()->flush());
    const std::string path = UserDefault::getInstance()->filePath();
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // reset. Append mode leaves the flushed store intact in front of it; four letters and a
    // newline make the 5 bytes named in the log line.
    std::ofstream(path, std::ios::binary | std::ios::app) << "junk\n";
    UserDefault::resetInstance();
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("count", 0), 3);
    EXPECT_TRUE(h.log().containsFragment("5 stray bytes after its checksum line"));
}

TEST(UserDefault, ADirectoryInTheStoresPlaceGivesDefaultsAndSaysSoOnce) {
    Harness h;
    const std::string path = UserDefault::getInstance()->filePath();
    // mkdir fails when the path already exists, so any store file goes first. The result is
    // ignored because there may be none.
    std::remove(path.c_str());
    ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
    UserDefault::resetInstance();
    EXPECT_FLOAT_EQ(UserDefault::getInstance()->getFloatForKey("Scale_Ratio", 1.0f), 1.0f);
    EXPECT_EQ(h.log().count(path + " is a directory; treated as absent"), 1);
    rmdir(path.c_str());
}
