#include "ProcessClock.h"

#include <time.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::chrono::steady_clock::time_point& mainStart() {
    static std::chrono::steady_clock::time_point t = std::chrono::steady_clock::now();
    return t;
}

// The process's start, in ms since boot, from /proc/self/stat (field 22,
// clock ticks since boot). Negative when it cannot be read.
double startSinceBootMs() {
    std::ifstream in("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The command name (field 2) is in parentheses and may hold spaces.
    size_t close = text.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string f;
    // Field 3 is the first after the name; starttime is field 22.
    for (int i = 3; i < 22 && fields >> f; ++i) {
    }
    unsigned long long ticks = 0;
    if (!(fields >> ticks)) return -1;
    long hz = sysconf(_SC_CLK_TCK);
    if (hz <= 0) return -1;
    return static_cast<double>(ticks) * 1000.0 / static_cast<double>(hz);
}

}  // namespace

void ProcessClock::markMain() { mainStart() = std::chrono::steady_clock::now(); }

double ProcessClock::msSinceMain() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - mainStart()).count();
}

double ProcessClock::msSinceProcessStart() {
    double start = startSinceBootMs();
    timespec now{};
    if (start < 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return msSinceMain();
    double nowMs = static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
    return nowMs - start;
}
