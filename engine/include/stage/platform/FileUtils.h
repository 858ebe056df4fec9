#pragma once
// File utilities: assets are opened by bare file name and found on a list of
// search paths; the writable directory holds what the game saves (the
// user-defaults store, saved pictures).

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace stage {

class FileUtils {
public:
    static FileUtils* getInstance();

    // Directories searched, in order, for a bare file name. The environment
    // variable STAGE_RESOURCE_PATH (colon-separated) is read at first use.
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path);
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }

    // Absolute or relative paths that exist are returned as they are; a bare
    // name is looked up on the search paths. Returns "" when nothing is found.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& path) const;
    // For a file the game saved and reads back (the store, a saved picture):
    // true when `path` is a regular file. Anything else in its place (a
    // directory, a FIFO, a symlink loop) counts as absent, with one log line;
    // nothing there at all counts as absent silently.
    bool savedFileExists(const std::string& path) const;

    // The writable directory, always ending in '/'. Taken from
    // setWritablePath, else STAGE_WRITABLE_DIR, else
    // $XDG_DATA_HOME/clinic or ~/.local/share/clinic. Created on first use,
    // and again on a later call if it has gone; while it cannot be made each
    // call logs why and still returns the path. Safe from any thread.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& dir);
    // Whether a full path lies in the writable directory (what the game saved).
    bool isInWritablePath(const std::string& path) const;

    // Whole-file read; false (and an empty buffer) when the file cannot be
    // read, is not a regular file (a FIFO is never waited on) or is larger
    // than `limit` bytes (then nothing of it is read).
    bool readFile(const std::string& path, std::vector<uint8_t>& out, size_t limit = SIZE_MAX) const;
    // The size of a regular file in bytes; -1 when there is none.
    long long fileSize(const std::string& path) const;
    // Writes `data` so that a crash at any moment leaves either the old file
    // or the new one: temporary file in the same directory, fsync, rename,
    // fsync of the directory. The temporary is "<path>.<n>.tmp.<pid>", a new
    // n for every write; writes to one path from several threads follow one
    // another.
    bool writeFileAtomically(const std::string& path, const void* data, size_t size) const;

    // Removes the temporaries that processes killed during a write left in
    // `dir`: "<name>.tmp.<pid>" of a process no longer running (never one of
    // a live process, this one included). Done for the writable directory
    // when it is first used. Returns how many were removed.
    int removeStaleTemporaries(const std::string& dir) const;

    // Tests only: replaces fsync in writeFileAtomically (null restores it).
    void setSyncForTesting(int (*sync)(int fd)) { sync_ = sync; }

private:
    FileUtils();
    std::vector<std::string> searchPaths_;
    mutable std::mutex writableLock_;  // guards the three paths below
    mutable std::string writablePath_;
    // The writable directory as last made (or found) on disk.
    mutable std::string madePath_;
    // The writable directory whose stale temporaries were last cleared.
    mutable std::string sweptPath_;
    int (*sync_)(int fd) = nullptr;
};

}  // namespace stage
