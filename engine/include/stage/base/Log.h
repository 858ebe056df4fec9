#pragma once
// The engine's log: priorities and tags like a phone's system log, written to
// standard error, with a capture sink so tests can check which lines were
// logged.

#include <cstdarg>
#include <mutex>
#include <string>
#include <vector>

namespace stage {

enum class LogPriority { Verbose = 2, Debug = 3, Info = 4, Warn = 5, Error = 6 };

struct LogLine {
    LogPriority priority;
    std::string tag;
    std::string text;
};

// Writes one formatted line under a tag. Thread-safe (the audio thread logs too).
void log(LogPriority priority, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
void logv(LogPriority priority, const char* tag, const char* format, va_list args);

// Lines below this priority are dropped from standard error (they are still
// captured). Defaults to Debug; the environment variable STAGE_LOG_LEVEL
// (verbose, debug, info, warn, error, silent) overrides it at start-up.
void setLogThreshold(LogPriority priority);

// While alive, records every logged line (all priorities). Captures nest: each
// active capture sees every line logged during its lifetime.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> lines() const;
    // True when some captured line's text equals `text` exactly.
    bool contains(const std::string& text) const;
    // True when some captured line's text contains `fragment`.
    bool containsFragment(const std::string& fragment) const;
    // How many captured lines' texts equal `text` exactly.
    int count(const std::string& text) const;
    void clear();

private:
    friend void logv(LogPriority, const char*, const char*, va_list);
    void record(const LogLine& line);

    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
};

}  // namespace stage

// Short forms used throughout the engine; `tag` is the subsystem, e.g. "TEXTURE".
#define STAGE_LOGD(tag, ...) ::stage::log(::stage::LogPriority::Debug, tag, __VA_ARGS__)
#define STAGE_LOGI(tag, ...) ::stage::log(::stage::LogPriority::Info, tag, __VA_ARGS__)
#define STAGE_LOGW(tag, ...) ::stage::log(::stage::LogPriority::Warn, tag, __VA_ARGS__)
#define STAGE_LOGE(tag, ...) ::stage::log(::stage::LogPriority::Error, tag, __VA_ARGS__)
