/*
 * Keeps a stamp of path, size and modification time for each failed name, and compares it with a
 * fresh one on lookup.
 */
#include "audio/DecodeFailures.h"

#include <sys/stat.h>

namespace stage {

bool DecodeFailures::FileStamp::operator==(const FileStamp& o) const {
    return path == o.path && size == o.size && modified.tv_sec == o.modified.tv_sec &&
           modified.tv_nsec == o.modified.tv_nsec;
}

// An empty path or failed stat leaves size -1 and a zero time, so a missing file matches its own
// stamp until it appears.
DecodeFailures::FileStamp DecodeFailures::stampOf(const std::string& path) {
    FileStamp stamp;
    stamp.path = path;
    struct stat st;
    if (!path.empty() && stat(path.c_str(), &st) == 0) {
        stamp.size = static_cast<long long>(st.st_size);
        stamp.modified = st.st_mtim;
    }
    return stamp;
}

bool DecodeFailures::stillFailing(const std::string& name, const std::string& path) const {
    auto it = failures_.find(name);
    return it != failures_.end() && it->second == stampOf(path);
}

void DecodeFailures::remember(const std::string& name, const std::string& path) { failures_[name] = stampOf(path); }

}  // namespace stage
