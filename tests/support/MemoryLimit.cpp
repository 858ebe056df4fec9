/*
 * Forks a child, caps its address space there, and carries the body's result back to the parent as
 * an exit status.
 */
#include "stage_test/MemoryLimit.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>

namespace stage::testing {

namespace {

// The process's current virtual size, from /proc/self/statm (in pages).
size_t currentAddressSpace() {
    unsigned long pages = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%lu", &pages) != 1) pages = 0;
        std::fclose(f);
    }
    return static_cast<size_t>(pages) * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace

bool MemoryLimit::unavailable() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

bool MemoryLimit::runWithin(size_t headroomBytes, const std::function<bool()>& body) {
    // The child inherits copies of the stdio buffers, so pending text would otherwise be printed
    // twice.
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        if (!unavailable()) {
            rlimit limit{};
            // RLIMIT_AS counts existing mappings too: 200 MB in use plus 16 MB headroom gives a
            // cap of 216 MB.
            limit.rlim_cur = limit.rlim_max = currentAddressSpace() + headroomBytes;
            if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(3);
        }
        bool ok = false;
        try {
            ok = body();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "memory-limited child: %s\n", e.what());
        }
        std::fflush(nullptr);
        // _exit skips the static destructors and exit handlers inherited from the test program.
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
    }
    // A child killed by a signal has not exited normally, so it counts as false.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace stage::testing
