/*
 * Finds, reads and writes files through POSIX calls. Plain names are looked up in a list of search
 * folders; saved files go under one writable folder, which is chosen from the environment if
 * nobody set it, made when needed, and cleared of temporaries left by dead processes. A write goes
 * to a temporary, is flushed and then renamed over its target, so a reader finds either the old
 * file or the new one. One lock guards the cached writable path and another per target path puts
 * its writes in order.
 */
#include "stage/platform/FileUtils.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

#include "stage/base/Log.h"

namespace stage {
namespace {

const char* kTag = "FILEUTILS";

// One lock per path written, so that two writes of one file (a save on a
// worker and one on the main thread) follow each other.
std::mutex& writeLock(const std::string& path) {
    // `guard` covers only the map lookup, so writes of different paths do not wait for each other.
    // Entries are never erased, which keeps the returned reference good after `guard` is released.
    static std::mutex guard;
    static std::map<std::string, std::unique_ptr<std::mutex>> locks;
    std::lock_guard<std::mutex> hold(guard);
    std::unique_ptr<std::mutex>& lock = locks[path];
    if (!lock) lock = std::make_unique<std::mutex>();
    return *lock;
}
// Atomic because the number is drawn before the path's lock is taken.
std::atomic<unsigned> gWriteSerial{0};

// Makes each missing level in turn: "/a/b/" tries "/a/" and then "/a/b/", and a lone "/" is
// skipped. On failure errno tells the caller why.
bool makeDirectories(const std::string& dir) {
    std::string partial;
    for (size_t i = 0; i < dir.size(); ++i) {
        partial += dir[i];
        if ((dir[i] == '/' || i + 1 == dir.size()) && partial.size() > 1) {
            if (mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) return false;
        }
    }
    // EEXIST also comes from a file standing where the folder should be.
    struct stat st;
    if (stat(dir.c_str(), &st) != 0) return false;
    if (!S_ISDIR(st.st_mode)) {
        // The stat above succeeded, so errno has to be set by hand for the caller's log line.
        errno = ENOTDIR;
        return false;
    }
    return true;
}

// An empty folder stays empty: adding a slash would turn a path relative to the current folder
// into one at the root.
std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

FileUtils::FileUtils() {
    if (const char* env = std::getenv("STAGE_RESOURCE_PATH")) {
        std::string list = env;
        size_t start = 0;
        // Splits at colons and skips empty pieces: "a::b" gives "a/" and "b/". The last piece ends
        // at the list's size, which puts `start` one past it and ends the loop.
        while (start <= list.size()) {
            size_t end = list.find(':', start);
            if (end == std::string::npos) end = list.size();
            if (end > start) searchPaths_.push_back(withSlash(list.substr(start, end - start)));
            start = end + 1;
        }
    }
}

// Replaces the whole list, including folders taken from the environment by the constructor.
void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_.clear();
    for (const std::string& p : paths) searchPaths_.push_back(withSlash(p));
}

void FileUtils::addSearchPath(const std::string& path) { searchPaths_.push_back(withSlash(path)); }

bool FileUtils::isFileExist(const std::string& path) const {
    struct stat st;
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A name with a slash is taken as a path and not joined to the search folders. For a plain name
// the first folder that has it wins, so the order of the list matters.
std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) return "";
    if (filename.find('/') != std::string::npos) {
        return isFileExist(filename) ? filename : "";
    }
    for (const std::string& dir : searchPaths_) {
        std::string candidate = dir + filename;
        if (isFileExist(candidate)) return candidate;
    }
    return "";
}

void FileUtils::setWritablePath(const std::string& dir) {
    std::lock_guard<std::mutex> hold(writableLock_);
    // The made and swept marks still name the old folder, so the next getWritablePath makes and
    // sweeps the new one. An empty `dir` hands the choice back to the environment.
    writablePath_ = withSlash(dir);
}

bool FileUtils::isInWritablePath(const std::string& path) const {
    const std::string writable = getWritablePath();
    // The writable path ends in a slash, so with "/data/clinic/" a file in "/data/clinic2/" does
    // not match.
    return !writable.empty() && path.compare(0, writable.size(), writable) == 0;
}

std::string FileUtils::getWritablePath() const {
    // Held until return, through the making and the sweep. Nothing called from here may call
    // getWritablePath or setWritablePath, since the lock cannot be taken twice by one thread.
    std::lock_guard<std::mutex> hold(writableLock_);
    if (writablePath_.empty()) {
        // A variable that is set but empty counts as unset. The choice is made once and then kept
        // in writablePath_.
        if (const char* env = std::getenv("STAGE_WRITABLE_DIR"); env && *env) {
            writablePath_ = withSlash(env);
        } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
            writablePath_ = withSlash(xdg) + "clinic/";
        } else if (const char* home = std::getenv("HOME"); home && *home) {
            writablePath_ = withSlash(home) + ".local/share/clinic/";
        } else {
            writablePath_ = "/tmp/clinic/";
        }
    }
    // Once made, one stat tells whether it is still there (a user, or a
    // test, may clear it while the program runs); only then is it made anew.
    struct stat st;
    if (madePath_ == writablePath_ && stat(writablePath_.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        return writablePath_;
    }
    // Cleared first, so that after a failure the next call tries again.
    madePath_.clear();
    if (!makeDirectories(writablePath_)) {
        STAGE_LOGE(kTag, "cannot create writable directory %s: %s", writablePath_.c_str(),
                   std::strerror(errno));
        // The path is returned even so; a caller learns of the trouble when its own file operation
        // fails.
        return writablePath_;
    }
    madePath_ = writablePath_;
    // Swept once for each newly chosen path, not each time a cleared folder is made anew.
    if (sweptPath_ != writablePath_) {
        sweptPath_ = writablePath_;
        removeStaleTemporaries(writablePath_);
    }
    return writablePath_;
}

// Unlike isFileExist, this logs why something that stands at the path is not usable as a saved
// file.
bool FileUtils::savedFileExists(const std::string& path) const {
    struct stat st;
    if (path.empty()) return false;
    if (stat(path.c_str(), &st) == 0) {
        if (S_ISREG(st.st_mode)) return true;
        const char* kind = S_ISDIR(st.st_mode) ? "a directory" : S_ISFIFO(st.st_mode) ? "a FIFO" : "not a regular file";
        STAGE_LOGW(kTag, "%s is %s; treated as absent", path.c_str(), kind);
        return false;
    }
    // Kept now because the lstat below may overwrite errno.
    const int err = errno;
    // Nothing there at all is the usual case and needs no word; a dangling
    // link counts as nothing there.
    if (err == ENOENT && lstat(path.c_str(), &st) != 0) return false;
    if (err != ENOENT) STAGE_LOGW(kTag, "%s cannot be looked at (%s); treated as absent", path.c_str(), std::strerror(err));
    return false;
}

// Gives -1 for anything but a regular file, which keeps a missing file apart from an empty one of
// size 0.
long long FileUtils::fileSize(const std::string& path) const {
    struct stat st;
    if (path.empty() || stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return static_cast<long long>(st.st_size);
}

// On any failure `out` is left empty, so a caller never gets part of a file.
bool FileUtils::readFile(const std::string& path, std::vector<uint8_t>& out, size_t limit) const {
    out.clear();
    // Opened without waiting, so that a FIFO in the file's place cannot hold
    // the caller until some writer comes; only a regular file is read.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    // Asks the open descriptor and not the path, so the answer is about the very file that will be
    // read.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<unsigned long long>(st.st_size) > limit) {
        close(fd);
        return false;
    }
    // From here the stream owns the descriptor and fclose closes both; only when fdopen fails must
    // it be closed by itself.
    FILE* f = fdopen(fd, "rb");
    if (!f) {
        close(fd);
        return false;
    }
    uint8_t chunk[65536];
    size_t n;
    bool ok = true;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
        // The file may grow while it is read.
        if (out.size() + n > limit) {
            ok = false;
            break;
        }
        out.insert(out.end(), chunk, chunk + n);
    }
    // fread gives 0 at the end of the file and on an error alike; ferror tells them apart and must
    // be asked before fclose.
    ok = ok && !std::ferror(f);
    std::fclose(f);
    if (!ok) out.clear();
    return ok;
}

// The temporary stands beside its target because rename cannot cross file systems. For "save.dat"
// its name may be "save.dat.3.tmp.4210", whose last part removeStaleTemporaries reads as the
// process id.
bool FileUtils::writeFileAtomically(const std::string& path, const void* data, size_t size) const {
    size_t slash = path.rfind('/');
    std::string dir = slash == std::string::npos ? "." : path.substr(0, slash);
    // Each write has a temporary of its own; the name still ends in the
    // process id.
    std::string temp = path + "." + std::to_string(++gWriteSerial) + ".tmp." + std::to_string(getpid());
    // Held to the end, so of two writes to one path the one that takes the lock later leaves its
    // contents.
    std::lock_guard<std::mutex> serialised(writeLock(path));

    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        STAGE_LOGE(kTag, "cannot write %s: %s", temp.c_str(), std::strerror(errno));
        return false;
    }
    const char* bytes = static_cast<const char*>(data);
    size_t written = 0;
    while (written < size) {
        // A write may take fewer bytes than asked; the loop goes on from where it stopped, and a
        // call interrupted by a signal is repeated.
        ssize_t n = write(fd, bytes + written, size - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            STAGE_LOGE(kTag, "write to %s failed: %s", temp.c_str(), std::strerror(errno));
            close(fd);
            unlink(temp.c_str());
            return false;
        }
        written += static_cast<size_t>(n);
    }
    // The descriptor is closed whether or not the sync worked.
    const int synced = sync_ ? sync_(fd) : fsync(fd);
    // Saved before close, which may change errno.
    const int syncErrno = errno;
    const int closed = close(fd);
    if (synced != 0 || closed != 0) {
        STAGE_LOGE(kTag, "flush of %s failed: %s", temp.c_str(), std::strerror(synced != 0 ? syncErrno : errno));
        unlink(temp.c_str());
        return false;
    }
    // Must come after the flush: renaming first could leave the final name on incomplete data
    // after a power loss. Until this succeeds the old file is untouched.
    if (rename(temp.c_str(), path.c_str()) != 0) {
        STAGE_LOGE(kTag, "rename to %s failed: %s", path.c_str(), std::strerror(errno));
        unlink(temp.c_str());
        return false;
    }
    // The rename is an entry in the folder, so the folder is synced too. A failure here is not
    // reported, as the new file is already in place.
    int dirFd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        fsync(dirFd);
        close(dirFd);
    }
    return true;
}

// Removes files whose name ends in ".tmp." and the id of a process that no longer runs, and
// returns how many went. A folder that cannot be opened counts as 0.
int FileUtils::removeStaleTemporaries(const std::string& dir) const {
    DIR* d = opendir(dir.c_str());
    if (!d) return 0;
    int removed = 0;
    const std::string base = withSlash(dir);
    while (dirent* e = readdir(d)) {
        const std::string name = e->d_name;
        const size_t mark = name.rfind(".tmp.");
        if (mark == std::string::npos || mark == 0) continue;
        const std::string digits = name.substr(mark + 5);
        // Nine digits at most keep the number within 32 bits, and digits alone mean stol cannot
        // throw.
        if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
        const pid_t pid = static_cast<pid_t>(std::stol(digits));
        // kill(pid, 0) fails with ESRCH only when no such process exists; a
        // process of another user (EPERM) is running too.
        if (pid <= 0 || pid == getpid() || kill(pid, 0) == 0 || errno != ESRCH) continue;
        const std::string path = base + name;
        struct stat st;
        // lstat does not follow links, so a link with such a name is left alone.
        if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (unlink(path.c_str()) == 0) {
            ++removed;
            STAGE_LOGI(kTag, "removed %s, left by process %d", path.c_str(), static_cast<int>(pid));
        } else {
            STAGE_LOGW(kTag, "cannot remove %s: %s", path.c_str(), std::strerror(errno));
        }
    }
    closedir(d);
    return removed;
}

}  // namespace stage
