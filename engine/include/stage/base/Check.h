#pragma once
// Failed checks are reported and execution goes on: the message (when not
// empty) is logged as "Assert failed: <message>" at debug priority, then an
// error line "<file> function:<function> line:<line>" under the tag
// "stage_assert". Nothing aborts, so callers fall back softly.

namespace stage {

// Tag of the error line of a failed check.
extern const char* const kCheckTag;

void reportFailedCheck(const char* message, const char* file, const char* function, int line);

}  // namespace stage

#define STAGE_CHECK(cond, msg)                                                    \
    do {                                                                          \
        if (!(cond)) ::stage::reportFailedCheck((msg), __FILE__, __func__, __LINE__); \
    } while (0)
