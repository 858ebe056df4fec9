/*
 * Formats log lines, prints those at or above a threshold to stderr and hands each line to the
 * registered captures. One registry mutex guards the threshold, the capture list and the output;
 * each capture guards its own lines with a second mutex. A logging call takes the registry mutex
 * first and the capture's after it, and that order must be kept.
 */
#include "stage/base/Log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace stage {
namespace {

// A local static is built on first use, so logging also works from other files' static
// initialisers.
std::mutex& registryMutex() {
    static std::mutex m;
    return m;
}

std::vector<LogCapture*>& captures() {
    static std::vector<LogCapture*> list;
    return list;
}

// Names must match exactly, in lower case; an unset or unknown value means Debug.
LogPriority thresholdFromEnvironment() {
    const char* value = std::getenv("STAGE_LOG_LEVEL");
    if (!value) return LogPriority::Debug;
    struct Name { const char* name; int priority; };
    static const Name names[] = {{"verbose", 2}, {"debug", 3}, {"info", 4},
                                 {"warn", 5},    {"error", 6}, {"silent", 7}};
    for (const Name& n : names) {
        if (std::strcmp(value, n.name) == 0) return static_cast<LogPriority>(n.priority);
    }
    return LogPriority::Debug;
}

LogPriority& threshold() {
    // The environment is read once, on the first call; later changes come through setLogThreshold.
    static LogPriority t = thresholdFromEnvironment();
    return t;
}

char priorityLetter(LogPriority p) {
    switch (p) {
        case LogPriority::Verbose: return 'V';
        case LogPriority::Debug: return 'D';
        case LogPriority::Info: return 'I';
        case LogPriority::Warn: return 'W';
        case LogPriority::Error: return 'E';
    }
    return '?';
}

}  // namespace

void setLogThreshold(LogPriority priority) {
    std::lock_guard<std::mutex> lock(registryMutex());
    threshold() = priority;
}

void logv(LogPriority priority, const char* tag, const char* format, va_list args) {
    char stackBuffer[1024];
    // The first pass uses up its argument list, and a long line needs a second pass, so that pass
    // gets the original.
    va_list copy;
    va_copy(copy, args);
    int needed = std::vsnprintf(stackBuffer, sizeof stackBuffer, format, copy);
    va_end(copy);
    std::string text;
    if (needed < 0) {
        // Formatting failed: the raw format string is logged rather than nothing.
        text = format;
    } else if (static_cast<size_t>(needed) < sizeof stackBuffer) {
        // The count leaves out the terminating zero: 1023 characters fit the buffer, 1024 take the
        // longer path.
        text.assign(stackBuffer, static_cast<size_t>(needed));
    } else {
        // One extra place for the terminator, trimmed off again below.
        text.resize(static_cast<size_t>(needed) + 1);
        std::vsnprintf(&text[0], text.size(), format, args);
        text.resize(static_cast<size_t>(needed));
    }

    LogLine line{priority, tag ? tag : "", std::move(text)};
    std::lock_guard<std::mutex> lock(registryMutex());
    if (static_cast<int>(priority) >= static_cast<int>(threshold())) {
        std::fprintf(stderr, "%c/%s: %s\n", priorityLetter(priority), line.tag.c_str(),
                     line.text.c_str());
    }
    // Captures ignore the threshold, so they also receive lines that were not printed. The mutex
    // is still held here, so record must not log.
    for (LogCapture* capture : captures()) capture->record(line);
}

void log(LogPriority priority, const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    logv(priority, tag, format, args);
    va_end(args);
}

LogCapture::LogCapture() {
    std::lock_guard<std::mutex> lock(registryMutex());
    captures().push_back(this);
}

LogCapture::~LogCapture() {
    // Waits for a log call in progress, so that no line is recorded into a destroyed capture.
    std::lock_guard<std::mutex> lock(registryMutex());
    auto& list = captures();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void LogCapture::record(const LogLine& line) {
    std::lock_guard<std::mutex> lock(mutex_);
    lines_.push_back(line);
}

std::vector<LogLine> LogCapture::lines() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lines_;
}

// Matches the whole text of a line; containsFragment looks for a part of it.
bool LogCapture::contains(const std::string& text) const { return count(text) > 0; }

bool LogCapture::containsFragment(const std::string& fragment) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return l.text.find(fragment) != std::string::npos;
    });
}

int LogCapture::count(const std::string& text) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                          [&](const LogLine& l) { return l.text == text; }));
}

void LogCapture::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    lines_.clear();
}

}  // namespace stage
