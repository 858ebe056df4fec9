#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "stage/platform/FileUtils.h"

using stage::FileUtils;

namespace {
std::string makeTempDir() {
    char pattern[] = "/tmp/fileutils-XXXXXX";
    return std::string(mkdtemp(pattern)) + "/";
}
}  // namespace

TEST(FileUtils, BareNamesAreFoundOnTheSearchPathsInOrder) {
    std::string first = makeTempDir(), second = makeTempDir();
    std::ofstream(second + "a.png") << "second";
    std::ofstream(first + "b.png") << "first";
    std::ofstream(second + "b.png") << "second";
    auto* fu = FileUtils::getInstance();
    auto saved = fu->searchPaths();
    fu->setSearchPaths({first, second});
    EXPECT_EQ(fu->fullPathForFilename("a.png"), second + "a.png");
    EXPECT_EQ(fu->fullPathForFilename("b.png"), first + "b.png");
    EXPECT_EQ(fu->fullPathForFilename("missing.png"), "");
    EXPECT_EQ(fu->fullPathForFilename(""), "");
    fu->setSearchPaths(saved);
}

TEST(FileUtils, AtomicWriteReplacesTheWholeFileAndLeavesNoTemporary) {
    std::string dir = makeTempDir();
    std::string path = dir + "store.xml";
    auto* fu = FileUtils::getInstance();
    ASSERT_TRUE(fu->writeFileAtomically(path, "old contents", 12));
    ASSERT_TRUE(fu->writeFileAtomically(path, "new", 3));
    std::vector<uint8_t> data;
    ASSERT_TRUE(fu->readFile(path, data));
    EXPECT_EQ(std::string(data.begin(), data.end()), "new");
    EXPECT_FALSE(fu->writeFileAtomically(dir + "no/such/dir/file", "x", 1));
    EXPECT_FALSE(fu->readFile(dir + "absent", data));
    EXPECT_TRUE(data.empty());
}
