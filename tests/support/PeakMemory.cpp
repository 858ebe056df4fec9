/*
 * Measures how far resident memory rises above its starting level while a function runs, using
 * Linux's /proc. The peak is reset first; -1 means that it could not be measured.
 */
#include "stage_test/PeakMemory.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace stage::testing {

namespace {

// A "Vm...:" line of /proc/self/status, in bytes; -1 when it is not there.
long long statusBytes(const char* key) {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return -1;
    char line[256];
    long long kb = -1;
    const size_t n = std::strlen(key);
    while (std::fgets(line, sizeof line, f)) {
        // The colon check keeps a key from matching a longer name that begins with it.
        if (std::strncmp(line, key, n) == 0 && line[n] == ':') {
            kb = std::atoll(line + n + 1);
            break;
        }
    }
    std::fclose(f);
    return kb < 0 ? -1 : kb * 1024;
}

bool resetHighWaterMark() {
    FILE* f = std::fopen("/proc/self/clear_refs", "w");
    if (!f) return false;
    // Writing 5 resets the peak resident size.
    const bool wrote = std::fputs("5", f) >= 0;
    // The text is buffered, so a refused write may show up only when the file is closed.
    return std::fclose(f) == 0 && wrote;
}

}  // namespace

long long PeakMemory::growthDuring(const std::function<void()>& body) {
    if (!resetHighWaterMark()) return -1;
    const long long before = statusBytes("VmRSS");
    body();
    const long long peak = statusBytes("VmHWM");
    if (before < 0 || peak < 0) return -1;
    return peak > before ? peak - before : 0;
}

}  // namespace stage::testing
