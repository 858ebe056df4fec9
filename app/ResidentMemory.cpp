/*
 * Reads the kernel's page counts for this process and converts them to megabytes.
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
        // statm counts pages: with pages of 4096 bytes, 25600 resident pages make 100 MB.
        const double pageMB = static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
        s.residentMB = static_cast<double>(resident) * pageMB;
        s.fileMB = static_cast<double>(shared) * pageMB;
    }
    std::fclose(f);
    return s;
}
