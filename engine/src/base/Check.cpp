/*
 * Logs a failed check as a Debug line with the message, if there is one, then an Error line with
 * the place.
 */
#include "stage/base/Check.h"

#include "stage/base/Log.h"

namespace stage {

const char* const kCheckTag = "stage_assert";

void reportFailedCheck(const char* message, const char* file, const char* function, int line) {
    if (message && message[0] != '\0') {
        log(LogPriority::Debug, kCheckTag, "Assert failed: %s", message);
    }
    log(LogPriority::Error, kCheckTag, "%s function:%s line:%d", file ? file : "", function ? function : "",
        line);
}

}  // namespace stage
