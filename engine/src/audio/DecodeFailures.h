#pragma once
// Sound files that could not be found or decoded, by bare name, so that a
// bad file asked for on every play is tried (and logged) once. A failure is
// forgotten when its file changes: it appears, is replaced or is touched.

#include <ctime>
#include <map>
#include <string>

namespace stage {

class DecodeFailures {
public:
    // True when `name` failed before and `path` (its file now, "" when none
    // is found) is still the file that failed.
    bool stillFailing(const std::string& name, const std::string& path) const;
    void remember(const std::string& name, const std::string& path);
    void clear() { failures_.clear(); }

private:
    struct FileStamp {
        std::string path;
        long long size = -1;
        timespec modified{};
        bool operator==(const FileStamp& o) const;
    };
    static FileStamp stampOf(const std::string& path);

    std::map<std::string, FileStamp> failures_;
};

}  // namespace stage
