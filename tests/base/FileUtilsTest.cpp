/*
 * Exercises the file helper against real temporary directories: name lookup, atomic writes,
 * size-limited reads, the writable directory and odd things found where a saved file should be.
 * The helper is one shared instance, so tests that change its search paths, writable path or sync
 * function put them back before they end. Results are judged from outside, by directory listings,
 * open descriptors and captured log lines as well as by return values.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "stage/base/Log.h"
#include "stage/platform/FileUtils.h"

using stage::FileUtils;

namespace {
std::string makeTempDir() {
    // mkdtemp() writes the final name over the X's, so the pattern has to be a writable array. The
    // slash added below lets callers append file names directly.
    char pattern[] = "/tmp/fileutils-XXXXXX";
    return std::string(mkdtemp(pattern)) + "/";
}

// Counts through Linux's /proc. The descriptor the iteration itself opens is included, which
// cancels out when two counts are compared.
size_t openDescriptors() {
    size_t n = 0;
    for (auto& e : std::filesystem::directory_iterator("/proc/self/fd")) (void)e, ++n;
    return n;
}

std::set<std::string> filesIn(const std::string& dir) {
    std::set<std::string> names;
    for (auto& e : std::filesystem::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

// Fails the way fsync() does, with -1 and errno set, without needing a faulty disk.
int failingSync(int) {
    errno = EIO;
    return -1;
}
}  // namespace

TEST(FileUtils, BareNamesAreFoundOnTheSearchPathsInOrder) {
    std::string first = makeTempDir(), second = makeTempDir();
    // Each unnamed stream is destroyed at the end of its statement, so the file is flushed and
    // closed before it is looked up. Only b.png is in both directories, which is what shows the
    // order.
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
    // Shorter than the first contents, so any bytes left over from the 12 before would show in the
    // comparison.
    ASSERT_TRUE(fu->writeFileAtomically(path, "new", 3));
    std::vector<uint8_t> data;
    ASSERT_TRUE(fu->readFile(path, data));
    EXPECT_EQ(std::string(data.begin(), data.end()), "new");
    EXPECT_FALSE(fu->writeFileAtomically(dir + "no/such/dir/file", "x", 1));
    // `data` still holds "new" here; a failed read has to empty it, not leave the last file's
    // bytes.
    EXPECT_FALSE(fu->readFile(dir + "absent", data));
    EXPECT_TRUE(data.empty());
}

TEST(FileUtils, AFailedSyncClosesTheTemporaryAndRemovesIt) {
    std::string dir = makeTempDir();
    auto* fu = FileUtils::getInstance();
    ASSERT_TRUE(fu->writeFileAtomically(dir + "store", "old", 3));
    const size_t before = openDescriptors();
    fu->setSyncForTesting(failingSync);
    EXPECT_FALSE(fu->writeFileAtomically(dir + "store", "new", 3));
    // Reset before the checks, so a failed assertion below cannot leave the failing sync in place
    // for later tests.
    fu->setSyncForTesting(nullptr);
    EXPECT_EQ(openDescriptors(), before);
    EXPECT_EQ(filesIn(dir), std::set<std::string>{"store"});
    std::vector<uint8_t> data;
    ASSERT_TRUE(fu->readFile(dir + "store", data));
    EXPECT_EQ(std::string(data.begin(), data.end()), "old");
}

TEST(FileUtils, ReadingStopsAtTheLimitWithoutReadingTheFile) {
    std::string dir = makeTempDir();
    std::ofstream(dir + "ten") << "0123456789";
    auto* fu = FileUtils::getInstance();
    std::vector<uint8_t> data;
    // The limit is inclusive: ten bytes pass with a limit of 10, while 9 refuses the file outright
    // instead of giving its first nine bytes.
    EXPECT_FALSE(fu->readFile(dir + "ten", data, 9));
    EXPECT_TRUE(data.empty());
    EXPECT_TRUE(fu->readFile(dir + "ten", data, 10));
    EXPECT_EQ(data.size(), 10u);
    EXPECT_EQ(fu->fileSize(dir + "ten"), 10);
    EXPECT_EQ(fu->fileSize(dir + "none"), -1);
}

// Temporaries of writers killed mid-write go when the writable directory is
// first used; those of running processes (this one, a live child) stay.
TEST(FileUtils, StaleTemporariesOfDeadProcessesAreRemovedOnFirstUse) {
    // A child that has exited and been reaped gives a process id that no longer runs. Without the
    // waitpid() it would linger as a zombie, whose id still exists. _exit() keeps the child from
    // running the test program's exit handlers.
    pid_t dead = fork();
    if (dead == 0) _exit(0);
    ASSERT_GT(dead, 0);
    waitpid(dead, nullptr, 0);
    pid_t live = fork();
    if (live == 0) {
        pause();
        _exit(0);
    }
    ASSERT_GT(live, 0);
    const std::string d = std::to_string(dead), l = std::to_string(live), self = std::to_string(getpid());
    std::string dir = makeTempDir();
    // Two names end in the dead child's id and should go. The last two contain ".tmp." but no
    // process id after it, so they must be left alone.
    for (const std::string& name : std::vector<std::string>{"UserDefault.store", "UserDefault.store.tmp." + d, "Image_Save.png.tmp." + d, "UserDefault.store.tmp." + l,
          "Image_Save.png.tmp." + self, "notes.tmp.draft", "plain.tmp."})
        std::ofstream(dir + name) << "x";
    auto* fu = FileUtils::getInstance();
    const std::string saved = fu->getWritablePath();
    fu->setWritablePath(dir);
    EXPECT_EQ(fu->getWritablePath(), dir);
    EXPECT_EQ(filesIn(dir), (std::set<std::string>{"UserDefault.store", "UserDefault.store.tmp." + l,
                                                   "Image_Save.png.tmp." + self, "notes.tmp.draft", "plain.tmp."}));
    // Once the second child is killed and reaped, its temporary is stale too. The count of 1 shows
    // that this process's own file still stays.
    kill(live, SIGKILL);
    waitpid(live, nullptr, 0);
    EXPECT_EQ(fu->removeStaleTemporaries(dir), 1);
    fu->setWritablePath(saved);
}

// The folder is made on first use and made again when it has gone while the
// program runs; while it cannot be made every call says so and still gives
// the path.
TEST(FileUtils, TheWritableDirectoryIsMadeAgainWhenItHasGoneAndEachFailedTryIsLogged) {
    namespace fs = std::filesystem;
    auto* fu = FileUtils::getInstance();
    const std::string saved = fu->getWritablePath();
    const std::string root = makeTempDir();
    // Neither level exists yet, so the first use has to create the parent as well.
    const std::string dir = root + "data/clinic/";
    stage::LogCapture log;
    fu->setWritablePath(dir);
    EXPECT_EQ(fu->getWritablePath(), dir);
    ASSERT_TRUE(fs::is_directory(dir));
    std::ofstream(dir + "UserDefault.store") << "x";
    EXPECT_EQ(fu->getWritablePath(), dir);
    EXPECT_EQ(filesIn(dir), std::set<std::string>{"UserDefault.store"}) << "a folder still there is left as it is";
    // Takes away both levels, along with the file inside, while the path setting stays the same.
    fs::remove_all(root + "data");
    EXPECT_EQ(fu->getWritablePath(), dir);
    EXPECT_TRUE(fs::is_directory(dir)) << "removed while running: made again";
    EXPECT_FALSE(log.containsFragment("cannot create writable directory"));

    // A file where a folder of the path should be, then where the folder
    // itself should be.
    std::ofstream(root + "taken") << "x";
    for (const std::string& blocked : {root + "taken/clinic/", root + "taken/"}) {
        SCOPED_TRACE(blocked);
        log.clear();
        fu->setWritablePath(blocked);
        EXPECT_EQ(fu->getWritablePath(), blocked);
        EXPECT_EQ(fu->getWritablePath(), blocked);
        // Two calls give two lines: a failure is not remembered and silenced. Both layouts yield
        // the same reason, as a plain file stands where a directory is needed.
        EXPECT_EQ(log.count("cannot create writable directory " + blocked + ": Not a directory"), 2);
    }
    // Once the way is clear the next call makes it.
    fs::remove(root + "taken");
    log.clear();
    // The path set in the loop's last round is still in force, so removing the file is all it
    // takes.
    EXPECT_EQ(fu->getWritablePath(), root + "taken/");
    EXPECT_TRUE(fs::is_directory(root + "taken"));
    EXPECT_FALSE(log.containsFragment("cannot create"));
    // Restored before the tree is deleted, so the shared instance does not go on pointing into it.
    fu->setWritablePath(saved);
    fs::remove_all(root);
}

TEST(FileUtils, WritesToOnePathFromSeveralThreadsNeverMixAndLeaveNoTemporary) {
    // Each write is a whole file of one letter, of a length of its own: a
    // file made of two writes, or cut short, shows at once.
    std::string dir = makeTempDir();
    std::string path = dir + "Image_Save.png";
    auto* fu = FileUtils::getInstance();
    std::set<std::string> written;
    std::vector<std::thread> threads;
    const int kThreads = 6, kWrites = 15;
    for (int t = 0; t < kThreads; ++t) {
        // Lengths run from 1000 to 5985 bytes and letters from 'a' to 'f', so both tell the
        // writers apart.
        std::string body(static_cast<size_t>(1000 + 997 * t), static_cast<char>('a' + t));
        written.insert(body);
        // `body` is captured by copy because the loop's own string is gone by the time the thread
        // may use it.
        threads.emplace_back([fu, path, body] {
            for (int k = 0; k < kWrites; ++k) EXPECT_TRUE(fu->writeFileAtomically(path, body.data(), body.size()));
        });
    }
    for (std::thread& t : threads) t.join();
    std::vector<uint8_t> data;
    ASSERT_TRUE(fu->readFile(path, data));
    // Which thread writes last is not fixed, so any one of the six bodies is accepted, provided it
    // is whole.
    EXPECT_EQ(written.count(std::string(data.begin(), data.end())), 1u);
    EXPECT_EQ(filesIn(dir), std::set<std::string>{"Image_Save.png"});
}

TEST(FileUtils, ADirectoryFifoOrLinkLoopInASavedFilesPlaceIsAbsentWithOneLine) {
    const std::string dir = makeTempDir();
    auto* fu = FileUtils::getInstance();
    std::filesystem::create_directory(dir + "dir.png");
    ASSERT_EQ(mkfifo((dir + "fifo.png").c_str(), 0644), 0);
    // Two links pointing at each other: following either never reaches a file. The dangling link
    // below differs in that it resolves to a name where nothing is, which counts as plainly
    // missing and logs nothing.
    std::filesystem::create_symlink(dir + "loop-b.png", dir + "loop-a.png");
    std::filesystem::create_symlink(dir + "loop-a.png", dir + "loop-b.png");
    std::filesystem::create_symlink(dir + "nowhere.png", dir + "dangling.png");
    const struct {
        const char* name;
        int lines;  // a path where nothing is needs no word
    } cases[] = {{"dir.png", 1}, {"fifo.png", 1}, {"loop-a.png", 1}, {"missing.png", 0}, {"dangling.png", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir + c.name;
        stage::LogCapture cap;
        EXPECT_FALSE(fu->savedFileExists(path));
        int lines = 0;
        // Adds one for each line naming this path, so unrelated log output does not disturb the
        // count.
        for (const auto& l : cap.lines()) lines += l.text.find(path) != std::string::npos;
        EXPECT_EQ(lines, c.lines);
        if (c.lines) {
            EXPECT_TRUE(cap.containsFragment("treated as absent"));
        }
        // Reading one is refused at once: a FIFO is never waited on.
        std::vector<uint8_t> bytes{1};
        // The vector starts with one byte so that the emptiness check proves a refused read clears
        // it. Opening a FIFO for reading normally blocks until a writer appears, which would hang
        // the test here.
        EXPECT_FALSE(fu->readFile(path, bytes));
        EXPECT_TRUE(bytes.empty());
    }
    // The counterpart to the cases above: an ordinary file in the same directory is reported as
    // present.
    std::ofstream(dir + "real.png") << "x";
    EXPECT_TRUE(fu->savedFileExists(dir + "real.png"));
}
