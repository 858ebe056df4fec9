/*
 * Reads the kernel's text files under /proc/self afresh on each call and turns their page or kB
 * counts into MB.
 */
#include "ResidentMemory.h"

#include <unistd.h>

#include <cstdio>

ResidentMemory::Sample ResidentMemory::now() {
    Sample s;
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return s;
    unsigned long size = 0, resident = 0, shared = 0;
    if (std::fscanf(f, "%lu %lu %lu", &size, &resident, &shared) == 3) {
        // statm counts pages, so 25600 resident pages of 4096 bytes give 100 MB; a short read
        // skips this and leaves zeros.
        const double pageMB = static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
        s.residentMB = static_cast<double>(resident) * pageMB;
        s.fileMB = static_cast<double>(shared) * pageMB;
    }
    std::fclose(f);
    return s;
}

double ResidentMemory::peakMB() {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    unsigned long kb = 0;
    while (std::fgets(line, sizeof line, f)) {
        if (std::sscanf(line, "VmHWM: %lu kB", &kb) == 1) break;
    }
    std::fclose(f);
    return static_cast<double>(kb) / 1024.0;
}
