// clinic: the game on the desktop, in a window or headless.

#include <cstdio>
#include <cstdlib>

#include "ClinicProgram.h"
#include "HeapPolicy.h"
#include "ProcessClock.h"

int main(int argc, char** argv) {
    ProcessClock::markMain();
    HeapPolicy::apply();
    int status = ClinicProgram::run(argc, argv);
    // As on a phone there is no orderly stop: the process just ends. What the
    // game saved is already on disk (every store write is flushed at once).
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(status);
}
