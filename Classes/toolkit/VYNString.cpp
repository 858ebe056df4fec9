/*
 * Makes, reads and rewrites engine string objects, turning null text into an empty string.
 * Formatting takes two passes, one to measure and one to write.
 */
#include "VYNString.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "stage/base/Check.h"
#include "stage/base/String.h"

stage::String* VYNString::stringWithFormat(const char* format, ...) {
    if (!format) format = "";
    va_list args;
    va_start(args, format);
    va_list measure;
    // vsnprintf uses up the list it reads, so measuring works on a copy and args stays fresh for
    // the writing pass.
    va_copy(measure, args);
    int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    std::string text;
    if (length > 0) {
        // The length leaves out the closing null: "ab%d" with 7 measures 3 and needs 4 bytes.
        std::vector<char> buffer(static_cast<size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        text.assign(buffer.data(), static_cast<size_t>(length));
    }
    va_end(args);
    return stage::String::create(text);
}

stage::String* VYNString::string(const char* text) { return new stage::String(text ? text : ""); }

const char* VYNString::fetchstring(const stage::String* object) {
    STAGE_CHECK(object != nullptr, "fetchstring of a null string");
    return object ? object->getCString() : "";
}

void VYNString::applystring(stage::String* object, const char* text) {
    STAGE_CHECK(object != nullptr, "applystring on a null string");
    if (object) object->setString(text ? text : "");
}
