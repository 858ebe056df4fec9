// The store in the browser build: its values survive a fresh start from the
// file it writes, each write replaces the file whole (no temporary file is
// left), and a damaged file gives the defaults without a crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "stage/platform/FileUtils.h"
#include "stage/platform/UserDefault.h"

using namespace stage;

namespace {

// Gives each test an empty folder of its own, named after the test, and a store that has not been
// opened yet. The writable path is set before the reset, so the next getInstance() starts from the
// new folder.
class WebStore : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("clinic-web-store-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that stopped before TearDown may have left under the same name.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        FileUtils::getInstance()->setWritablePath(dir_.string());
        UserDefault::resetInstance();
    }
    void TearDown() override {
        UserDefault::resetInstance();
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_;
};

}  // namespace

TEST_F(WebStore, ValuesSurviveAFreshStart) {
    UserDefault* store = UserDefault::getInstance();
    store->setFloatForKey("Scale_Ratio", 0.85f);
    store->setBoolForKey("Ad_Gravity_Bottom", true);
    store->setStringForKey("name", "line one\nline two");
    ASSERT_TRUE(store->flush());
    // Dropping the instance makes the getters below answer from the file and not from memory. The
    // old pointer is dead after this, hence the new getInstance().
    UserDefault::resetInstance();
    store = UserDefault::getInstance();
    EXPECT_FLOAT_EQ(store->getFloatForKey("Scale_Ratio"), 0.85f);
    EXPECT_TRUE(store->getBoolForKey("Ad_Gravity_Bottom"));
    EXPECT_EQ(store->getStringForKey("name"), "line one\nline two");
    for (const auto& e : std::filesystem::directory_iterator(dir_))
        EXPECT_EQ(e.path().filename().string().find(".tmp."), std::string::npos) << e.path();
}

TEST_F(WebStore, ADamagedFileGivesTheDefaults) {
    UserDefault::getInstance()->setIntegerForKey("count", 7);
    ASSERT_TRUE(UserDefault::getInstance()->flush());
    // Asked for while the store still exists, since the file is changed only after the reset.
    const std::string path = UserDefault::getInstance()->filePath();
    UserDefault::resetInstance();
    std::string text;
    {
        std::ifstream in(path, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_FALSE(text.empty());
    // Flips the lowest bit of one byte a third of the way in, as '0' would become '1'. The length
    // stays the same, so only the content can give the damage away.
    text[text.size() / 3] ^= 0x01;
    // The unnamed stream is closed at the end of this statement, so the whole file is written
    // before the store opens it.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    // The default of -1 differs from the stored 7 and from zero, so the result shows that the
    // default was used.
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("count", -1), -1);
}
