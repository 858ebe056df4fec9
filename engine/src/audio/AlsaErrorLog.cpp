#include "audio/AlsaErrorLog.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>

#include "stage/base/Log.h"

namespace stage {

namespace {

// libasound's handler type (alsa/error.h), declared here so that building
// needs no ALSA headers: the library is only ever loaded at run time.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using SetHandler = int (*)(AlsaErrorHandler);

void logAlsaError(const char* file, int line, const char* function, int err, const char* fmt, ...) {
    char text[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    STAGE_LOGD("ALSA", "%s:%d (%s) %s (error %d)", file ? file : "?", line, function ? function : "?", text, err);
}

}  // namespace

void AlsaErrorLog::routeToLog() {
    static bool done = false;
    if (done) return;
    done = true;
    // Kept loaded for the rest of the process: the handler must outlive
    // every use SDL makes of the library.
    void* lib = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!lib) return;
    auto set = reinterpret_cast<SetHandler>(dlsym(lib, "snd_lib_error_set_handler"));
    if (set) set(&logAlsaError);
}

}  // namespace stage
