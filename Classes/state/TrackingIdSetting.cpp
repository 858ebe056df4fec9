/*
 * Finds the tracking id by trying the environment first and clinic.conf second, and gives an empty
 * string when neither has one. The log messages tell which case occurred without showing an id.
 */
#include "TrackingIdSetting.h"

#include <cstdlib>
#include <sstream>
#include <vector>

#include "stage/base/Log.h"
#include "stage/platform/FileUtils.h"

namespace {

std::string trimmed(const std::string& s) {
    size_t begin = s.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return "";
    size_t end = s.find_last_not_of(" \t\r\n");
    return s.substr(begin, end - begin + 1);
}

}  // namespace

std::string TrackingIdSetting::read() {
    if (const char* env = std::getenv("CLINIC_ANALYTICS_TRACKING_ID")) {
        // A variable holding only white space counts as unset, so the file is still tried.
        std::string id = trimmed(env);
        if (!id.empty()) return id;
    }

    stage::FileUtils* files = stage::FileUtils::getInstance();
    std::string path = files->getWritablePath() + "clinic.conf";
    std::vector<uint8_t> bytes;
    if (!files->isFileExist(path) || !files->readFile(path, bytes)) {
        STAGE_LOGD("GoogleAnalytics", "no tracking id set; analytics starts without one");
        return "";
    }
    std::istringstream lines(std::string(bytes.begin(), bytes.end()));
    std::string line;
    const std::string key = "tracking_id";
    while (std::getline(lines, line)) {
        line = trimmed(line);
        size_t eq = line.find('=');
        // Spaces around the key are allowed, but "# tracking_id=x" does not match, as its key is
        // "# tracking_id".
        if (eq == std::string::npos || trimmed(line.substr(0, eq)) != key) continue;
        // The first matching line decides, even with an empty value; later '=' signs stay part of
        // the id.
        return trimmed(line.substr(eq + 1));
    }
    STAGE_LOGD("GoogleAnalytics", "clinic.conf has no tracking_id line");
    return "";
}
