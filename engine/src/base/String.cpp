/*
 * Creates autoreleased strings, from ready text or a printf-style format; a caller that keeps one
 * must retain it.
 */
#include "stage/base/String.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace stage {

String* String::create(const std::string& text) {
    String* s = new String(text);
    s->autorelease();
    return s;
}

String* String::createWithFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    // Measures only; the arguments are copied because the writing pass needs them again. An error
    // or empty result gives an empty string.
    int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (needed > 0) {
        std::vector<char> buffer(static_cast<size_t>(needed) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        text.assign(buffer.data(), static_cast<size_t>(needed));
    }
    va_end(args);
    return create(text);
}

}  // namespace stage
