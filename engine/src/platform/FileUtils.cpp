#include "stage/platform/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "stage/base/Log.h"

namespace stage {
namespace {

const char* kTag = "FILEUTILS";

bool makeDirectories(const std::string& dir) {
    std::string partial;
    for (size_t i = 0; i < dir.size(); ++i) {
        partial += dir[i];
        if ((dir[i] == '/' || i + 1 == dir.size()) && partial.size() > 1) {
            if (mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) return false;
        }
    }
    return true;
}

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
        while (start <= list.size()) {
            size_t end = list.find(':', start);
            if (end == std::string::npos) end = list.size();
            if (end > start) searchPaths_.push_back(withSlash(list.substr(start, end - start)));
            start = end + 1;
        }
    }
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_.clear();
    for (const std::string& p : paths) searchPaths_.push_back(withSlash(p));
}

void FileUtils::addSearchPath(const std::string& path) { searchPaths_.push_back(withSlash(path)); }

bool FileUtils::isFileExist(const std::string& path) const {
    struct stat st;
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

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

void FileUtils::setWritablePath(const std::string& dir) { writablePath_ = withSlash(dir); }

std::string FileUtils::getWritablePath() const {
    if (writablePath_.empty()) {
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
    if (!makeDirectories(writablePath_)) {
        STAGE_LOGE(kTag, "cannot create writable directory %s: %s", writablePath_.c_str(),
                   std::strerror(errno));
    }
    return writablePath_;
}

bool FileUtils::readFile(const std::string& path, std::vector<uint8_t>& out) const {
    out.clear();
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    uint8_t chunk[65536];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) out.insert(out.end(), chunk, chunk + n);
    bool ok = !std::ferror(f);
    std::fclose(f);
    if (!ok) out.clear();
    return ok;
}

bool FileUtils::writeFileAtomically(const std::string& path, const void* data, size_t size) const {
    size_t slash = path.rfind('/');
    std::string dir = slash == std::string::npos ? "." : path.substr(0, slash);
    std::string temp = path + ".tmp." + std::to_string(getpid());

    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        STAGE_LOGE(kTag, "cannot write %s: %s", temp.c_str(), std::strerror(errno));
        return false;
    }
    const char* bytes = static_cast<const char*>(data);
    size_t written = 0;
    while (written < size) {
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
    if (fsync(fd) != 0 || close(fd) != 0) {
        STAGE_LOGE(kTag, "flush of %s failed: %s", temp.c_str(), std::strerror(errno));
        unlink(temp.c_str());
        return false;
    }
    if (rename(temp.c_str(), path.c_str()) != 0) {
        STAGE_LOGE(kTag, "rename to %s failed: %s", path.c_str(), std::strerror(errno));
        unlink(temp.c_str());
        return false;
    }
    int dirFd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        fsync(dirFd);
        close(dirFd);
    }
    return true;
}

}  // namespace stage
